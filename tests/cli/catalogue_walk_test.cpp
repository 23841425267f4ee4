// Every unit of every list, named by its text, converted through the command
// line into its screen's base unit. The number each line prints is checked
// against a model of the test's own: the factors read from the catalogue's
// source as written there and worked in 80-bit arithmetic here, and the
// temperature scales by their definitions. One batch run does them all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/class_table.h"
#include "catalogue/temperature.h"
#include "core/charset.h"
#include "core/conversion_core.h"
#include "core/search_text.h"
#include "core/temperature.h"
#include "run_program.h"
#include "test_files.h"

namespace kalvor::test {
namespace {

// A name as a batch line quotes it.
std::string Quoted(std::string_view programText) {
  std::string quoted = "\"";
  for (const char c : ui::ToUtf8(programText)) {
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted.push_back('\\');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

// The base unit among the units a from-item offers: the one of factor 1,
// the SI unit where several have it.
int BaseItem(std::span<const engine::Unit> offered) {
  int base = 0;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (offered[i].factor.Value() != 1) continue;
    if (base == 0 || offered[i].mark == engine::Mark::kSi) base = static_cast<int>(i + 1);
    if (offered[i].mark == engine::Mark::kSi) break;
  }
  return base;
}

// How many lists hold a unit of each text, as names are compared.
std::map<std::string, int> ListsHolding() {
  std::map<std::string, int> lists;
  for (const catalogue::ConversionClass& conversion : catalogue::ClassTable()) {
    std::set<std::string> texts;
    if (const auto* screen = std::get_if<const engine::ScreenDescription*>(&conversion.screen)) {
      for (const engine::Unit& unit : (*screen)->from.units) {
        texts.insert(engine::SearchSpelling(unit.text));
      }
    }
    for (const std::string& text : texts) ++lists[text];
  }
  return lists;
}

// A unit row of the catalogue's source: its text and its factor as written.
struct SourceRow {
  std::string text;  // UTF-8
  std::string factor;
};

// Every unit list written in the catalogue's source files, in their order.
std::vector<std::vector<SourceRow>> SourceLists() {
  static const std::regex kRow(R"re(Unit\{"([^"]*)"_pc,\s*Mark::k\w+,\s*([^}]*)\})re");
  std::vector<std::vector<SourceRow>> lists;
  for (const auto& entry : std::filesystem::directory_iterator(KALVOR_CATALOGUE_SOURCES)) {
    if (entry.path().extension() != ".cpp") continue;
    std::istringstream source(ReadFile(entry.path().string()));
    std::vector<SourceRow> list;
    for (std::string line; std::getline(source, line);) {
      std::smatch row;
      if (std::regex_search(line, row, kRow)) {
        list.push_back({row[1], row[2]});
      } else if (line.find("};") != std::string::npos && !list.empty()) {
        lists.push_back(std::move(list));
        list.clear();
      }
    }
  }
  return lists;
}

// A factor as the source writes it: a number with the L suffix or without,
// or a quotient of two; read by strtold, not by the program's code.
long double FactorValue(const std::string& written) {
  const auto number = [](std::string text) {
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    EXPECT_TRUE(end != text.c_str() &&
                std::string(end).find_first_not_of("L ") == std::string::npos)
        << "a factor written " << text;
    return value;
  };
  const std::size_t slash = written.find('/');
  if (slash == std::string::npos) return number(written);
  return number(written.substr(0, slash)) / number(written.substr(slash + 1));
}

// The factor the source writes for item `item` (from 1) of `units`: the list
// whose first units are these, in this order (a list may be offered cut short).
long double SourceFactor(const std::vector<std::vector<SourceRow>>& lists,
                         std::span<const engine::Unit> units, int item) {
  std::set<std::string> written;
  for (const auto& list : lists) {
    if (list.size() < units.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < units.size() && same; ++i) {
      same = list[i].text == ui::ToUtf8(units[i].text);
    }
    if (same) written.insert(list[static_cast<std::size_t>(item - 1)].factor);
  }
  EXPECT_EQ(written.size(), 1u) << "the source's list of " << ui::ToUtf8(units.front().text);
  return written.empty() ? 0 : FactorValue(*written.begin());
}

// The temperature scales by their definitions: the kelvin is the unit, the
// rankine 5/9 of it, Celsius from 273.15 K, Fahrenheit from 459.67 degrees
// Rankine.
long double ScaleInKelvin(int scale, long double value) {
  switch (scale) {
    case engine::kCelsius:
      return value + 273.15L;
    case engine::kFahrenheit:
      return (value + 459.67L) * 5 / 9;
    case engine::kRankine:
      return value * 5 / 9;
    default:
      return value;
  }
}

struct Walk {
  std::string input;
  struct Line {
    std::string from;  // UTF-8, as the line names them
    std::string to;
    long double model;
    // The decimals of the fixed-point form (trailing zeros are left off).
    int decimals;
  };
  std::vector<Line> expected;
  // A unit whose text stands in the lists of several screens is named with
  // its class too.
  std::map<std::string, int> lists = ListsHolding();

  void Add(std::string_view classText, std::string_view fromText, std::string_view toText,
           long double model, int decimals = 9) {
    std::string name(fromText);
    if (lists[engine::SearchSpelling(fromText)] > 1) name = std::string(classText) + " " + name;
    input += "1 " + Quoted(name) + " " + Quoted(toText) + "\n";
    expected.push_back({ui::ToUtf8(fromText), ui::ToUtf8(toText), model, decimals});
  }
};

// Checks a printed line "1 FROM = NUMBER TO" against the model: NUMBER (fixed
// point or E notation) must be the model's value rounded to the digits its
// form keeps, give or take what two ways of computing in 80 bits may differ by.
void ExpectLine(const std::string& line, const Walk::Line& want) {
  const std::string head = "1 " + want.from + " = ";
  const std::string tail = " " + want.to;
  ASSERT_TRUE(line.starts_with(head) && line.ends_with(tail) &&
              line.size() > head.size() + tail.size())
      << line;
  const std::string number = line.substr(head.size(), line.size() - head.size() - tail.size());
  char* end = nullptr;
  const long double shown = std::strtold(number.c_str(), &end);
  ASSERT_EQ(*end, '\0') << line;
  // The place of the last digit: the fixed-point form's last decimal, or in
  // E notation the last digit shown.
  const std::size_t point = number.find('.');
  const std::size_t e = number.find('E');
  long long lastPlace = -want.decimals;
  if (e != std::string::npos) {
    const auto decimals = static_cast<long long>(point == std::string::npos ? 0 : e - point - 1);
    lastPlace = std::atoll(number.c_str() + e + 1) - decimals;
  }
  const long double halfDigit = 0.5L * std::pow(10.0L, static_cast<long double>(lastPlace));
  EXPECT_LE(std::fabs(shown - want.model), halfDigit * 1.000001L + std::fabs(want.model) * 1e-16L)
      << line << "\n  the model: " << static_cast<double>(want.model);
}

TEST(CatalogueWalkTest, EveryUnitConvertsToItsBaseUnitAsAModelOfItsFactorsSays) {
  const auto source = SourceLists();
  Walk walk;
  std::set<const engine::ScreenDescription*> walked;
  for (const catalogue::ConversionClass& conversion : catalogue::ClassTable()) {
    if (std::holds_alternative<const engine::TemperatureScreenData*>(conversion.screen)) {
      const auto& screen = catalogue::kTemperatureScreen;
      for (int from = 1; from <= static_cast<int>(screen.scales.size()); ++from) {
        walk.Add(conversion.text, screen.scales[static_cast<std::size_t>(from - 1)].text,
                 screen.scales[engine::kKelvin - 1].text, ScaleInKelvin(from, 1), 4);
      }
      continue;
    }
    const auto* described = std::get_if<const engine::ScreenDescription*>(&conversion.screen);
    if (described == nullptr) continue;
    const engine::ScreenDescription* screen = *described;
    if (!walked.insert(screen).second) continue;
    for (int from = 1; from <= static_cast<int>(screen->from.units.size()); ++from) {
      const auto route = engine::RouteOf(*screen, from);
      ASSERT_TRUE(route);
      const long double fromFactor = SourceFactor(source, screen->from.units, from);
      const long double base =
          route->fromStep == engine::FromStep::kDivide ? 1 / fromFactor : 1 * fromFactor;
      if (route->next == engine::NextStep::kDirect) {
        walk.Add(conversion.text, screen->from.units[static_cast<std::size_t>(from - 1)].text,
                 route->directName, base);
        continue;
      }
      const int to = BaseItem(route->offered);
      ASSERT_GT(to, 0) << conversion.text << from;
      walk.Add(conversion.text, screen->from.units[static_cast<std::size_t>(from - 1)].text,
               route->offered[static_cast<std::size_t>(to - 1)].text,
               base / SourceFactor(source, route->offered, to));
    }
  }

  const ProgramRun run = RunProgram(KALVOR_BINARY, {"--notation", "e", "--batch"}, walk.input);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::string line;
  std::size_t n = 0;
  while (std::getline(lines, line)) {
    ASSERT_LT(n, walk.expected.size());
    SCOPED_TRACE("batch line " + std::to_string(n + 1));
    ExpectLine(line, walk.expected[n]);
    ++n;
  }
  EXPECT_EQ(n, walk.expected.size());
  // The catalogue's 820 units: the from-lists of 25 screens and the four
  // temperature scales.
  EXPECT_EQ(walk.expected.size(), 820u);
}

}  // namespace
}  // namespace kalvor::test
