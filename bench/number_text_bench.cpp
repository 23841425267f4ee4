// Throughput of the number texts: the result texts at the two result widths, ten notation,
// and reading typed numbers. Prints figures, asserts nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/number_parse.h"
#include "core/number_text.h"

namespace {

using kalvor::engine::Notation;
using kalvor::engine::ParseNumber;
using kalvor::engine::ResultText;
using kalvor::engine::ScientificText;
using kalvor::engine::TenNotationText;

// A spread of results: fixed point with and without decimals, both ends of the fixed range,
// scientific far beyond double's range, negatives and zero.
const std::vector<long double>& Values() {
  static const std::vector<long double> kValues = {
      0.0L,
      1.0L,
      32.17404855643044619L,
      -273.15L,
      2.0L / 3.0L,
      0.0001L,
      0.00009L,
      999999999.5L,
      1E9L,
      6.02214076E23L,
      -1.602176634E-19L,
      1.2345678901234567E-300L,
      9.999999999999999999E+4000L,
      3.3621031431120935063E-4932L,
  };
  return kValues;
}

// Range(0) is the width, Range(1) is 1 for ten notation.
void BM_ResultText(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const Notation notation = state.range(1) != 0 ? Notation::kTen : Notation::kE;
  const auto& values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = ResultText(values[i], width, notation);
    benchmark::DoNotOptimize(text);
    if (++i == values.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResultText)
    ->ArgNames({"width", "ten"})
    ->Args({20, 0})
    ->Args({15, 0})
    ->Args({20, 1})
    ->Args({15, 1});

// One value at a time: fixed and scientific texts cost differently.
void BM_ResultTextOfValue(benchmark::State& state) {
  const long double value = Values()[static_cast<std::size_t>(state.range(0))];
  const int width = static_cast<int>(state.range(1));
  for (auto _ : state) {
    std::string text = ResultText(value, width, Notation::kE);
    benchmark::DoNotOptimize(text);
  }
  state.SetLabel(ResultText(value, width, Notation::kE));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResultTextOfValue)
    ->ArgNames({"value", "width"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 13, 1), {20, 15}});

void BM_TenNotationText(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  std::vector<std::string> scientific;
  for (long double value : Values()) scientific.push_back(ScientificText(value, width));
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = TenNotationText(scientific[i]);
    benchmark::DoNotOptimize(text);
    if (++i == scientific.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TenNotationText)->ArgName("width")->Arg(20)->Arg(15);

const std::vector<std::string>& Typed() {
  static const std::vector<std::string> kTyped = {
      "1",       "32.174048556", "-273.15",     " 42 ",   "0.0001",          "1E9",
      "6.02e23", "-1.6E-19",     "1.2345e-300", "9E4000", "123456789012345", "abc",
      "1e5000",  ".5",           "-0",
  };
  return kTyped;
}

void BM_ParseNumber(benchmark::State& state) {
  const auto& typed = Typed();
  std::size_t i = 0;
  for (auto _ : state) {
    auto value = ParseNumber(typed[i]);
    benchmark::DoNotOptimize(value);
    if (++i == typed.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseNumber);

}  // namespace

BENCHMARK_MAIN();
