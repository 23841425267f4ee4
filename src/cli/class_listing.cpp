#include "cli/class_listing.h"

#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/class_table.h"
#include "cli/typed_text.h"
#include "cli/words.h"
#include "core/name_forms.h"
#include "core/unit.h"

namespace kalvor::cli {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Class menu items (from 0) named by `words`: the class whose whole text they
// are, else every class whose text holds each of them.
std::vector<std::size_t> ClassesNamed(std::span<const std::string> words) {
  const auto classes = catalogue::ClassTable();
  const std::string whole = Lower(engine::Joined(words));
  std::vector<std::size_t> named;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (Lower(classes[i].text) == whole) return {i};
  }
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const std::string text = Lower(classes[i].text);
    bool all = true;
    for (const std::string& word : words) {
      all = all && text.find(Lower(word)) != std::string::npos;
    }
    if (all) named.push_back(i);
  }
  return named;
}

void AppendUnitLine(Report& report, std::string_view text, engine::Mark mark,
                    OutputCharset charset) {
  AppendOutputText(report.out, text, charset);
  if (mark == engine::Mark::kSi) report.out.append(" (SI)");
  if (mark == engine::Mark::kSecond) report.out.append(" (SI multiple)");
  report.out.push_back('\n');
}

}  // namespace

Report ListClasses() {
  Report report;
  for (const catalogue::ConversionClass& c : catalogue::ClassTable()) {
    report.out.append(c.text);
    report.out.push_back('\n');
  }
  return report;
}

Report ListClass(std::span<const std::string> words, OutputCharset charset) {
  Report report;
  const std::vector<std::size_t> named = ClassesNamed(words);
  const auto classes = catalogue::ClassTable();
  if (named.empty()) {
    return report.Fail(
        kMisused, "no class is named " + QuotedInput(engine::Joined(words)) + " (kalvor --list)");
  }
  if (named.size() > 1) {
    report.Fail(kMisused, QuotedInput(engine::Joined(words)) + " names several classes:");
    for (const std::size_t i : named) {
      report.err.append("  ");
      report.err.append(classes[i].text);
      report.err.push_back('\n');
    }
    return report;
  }
  const catalogue::ConversionClass& chosen = classes[named.front()];
  const auto appendUnits = [&](const auto& items) {
    for (const auto& item : items) AppendUnitLine(report, item.text, item.mark, charset);
  };
  if (const auto* screen = std::get_if<const engine::ScreenDescription*>(&chosen.screen)) {
    appendUnits((*screen)->from.units);
  } else if (const auto* temperature =
                 std::get_if<const engine::TemperatureScreenData*>(&chosen.screen)) {
    appendUnits((*temperature)->scales);
  } else if (const auto* materials =
                 std::get_if<const engine::MaterialDensityScreenData*>(&chosen.screen)) {
    for (const engine::Material& material : (*materials)->materials) {
      AppendUnitLine(report, material.name, engine::Mark::kNone, charset);
    }
  }
  return report;
}

}  // namespace kalvor::cli
