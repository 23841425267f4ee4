#include "cli/conversions.h"

#include <algorithm>
#include <vector>

#include "catalogue/material_density.h"
#include "catalogue/temperature.h"
#include "catalogue/unit_index.h"
#include "catalogue/unit_pairs.h"
#include "cli/typed_text.h"
#include "core/charset.h"
#include "core/conversion_core.h"
#include "core/material_density.h"
#include "core/number_parse.h"
#include "core/temperature.h"

namespace kalvor::cli {
namespace {

using namespace kalvor::literals;
using engine::EntryKind;
using engine::SearchEntry;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A line of a table: a number text and the unit it is in.
struct Row {
  std::string number;  // written out already
  std::string_view unitText;
};

// Characters on screen of written-out text: UTF-8 continuation bytes take
// no column.
std::size_t Columns(std::string_view written) {
  return static_cast<std::size_t>(std::count_if(written.begin(), written.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Rows one a line, numbers aligned on their decimal points (or their ends),
// units in one column after them; terse, the numbers alone.
void AppendRows(std::string& out, const std::vector<Row>& rows, const ConversionStyle& style) {
  std::size_t left = 0;
  std::size_t right = 0;
  const auto pointOf = [](const std::string& number) {
    return std::min(number.find('.'), number.size());
  };
  for (const Row& row : rows) {
    const std::size_t point = pointOf(row.number);
    left = std::max(left, point);
    right = std::max(right, Columns(std::string_view(row.number).substr(point)));
  }
  for (const Row& row : rows) {
    if (style.terse) {
      out.append(row.number);
      out.push_back('\n');
      continue;
    }
    const std::size_t point = pointOf(row.number);
    out.append(left - point, ' ');
    out.append(row.number);
    out.append(right - Columns(std::string_view(row.number).substr(point)) + 1, ' ');
    AppendOutputText(out, row.unitText, style.charset);
    out.push_back('\n');
  }
}

std::string NumberText(std::string_view shown, const ConversionStyle& style) {
  return OutputText(Trimmed(shown), style.charset);
}

// The one line of VALUE FROM TO.
void AppendLine(std::string& out, std::string_view value, const SearchEntry& from,
                const engine::ConversionResult& result, const ConversionStyle& style) {
  if (!style.terse) {
    out.append(value);
    out.push_back(' ');
    AppendOutputText(out, from.text, style.charset);
    out.append(" = ");
  }
  out.append(NumberText(result.shown.text, style));
  if (!style.terse) {
    out.push_back(' ');
    AppendOutputText(out, result.shown.unitText, style.charset);
  }
  out.push_back('\n');
}

// Of FROM and TO, the longer name.
std::string_view LongestOf(std::string_view from, std::optional<std::string_view> to) {
  return to && to->size() > from.size() ? *to : from;
}

// A name too long to be any unit's or material's: refused before any
// search, whose time grows with the name's words.
Report NamedByNone(std::string_view typed, std::string_view what) {
  return Report{}.Fail(kMisused, "no " + std::string(what) + " is named " + QuotedInput(typed));
}

// VALUE FROM: a row for every unit FROM converts to. A refused first step
// fails alone; a refused second step leaves its unit's row out and says why.
Report Table(const SearchEntry& from, long double value, const ConversionStyle& style) {
  Report report;
  const auto table = from.kind == EntryKind::kTemperatureScale
                         ? engine::ConvertEach(catalogue::kTemperatureScreen, from.item, value)
                         : engine::ConvertEach(*from.screen, from.item, value, style.notation);
  if (!table) return report;
  if (table->firstStep != engine::StepOutcome::kAccepted) {
    return report.Fail(kRefused,
                       engine::RefusalMessage(table->firstStep, engine::StepSide::kToBase));
  }
  std::vector<Row> rows;
  for (const engine::ConversionResult& result : table->each) {
    if (!result.Accepted()) {
      report.Fail(kRefused, OutputText(result.shown.unitText, style.charset) + ": " +
                                std::string(result.Message()));
      continue;
    }
    rows.push_back({NumberText(result.shown.text, style), result.shown.unitText});
  }
  AppendRows(report.out, rows, style);
  return report;
}

}  // namespace

Converter::Converter(ConversionStyle style) : style_(style) {}

const std::variant<FoundUnits, Report>& Converter::Lookup(std::string_view from,
                                                          std::optional<std::string_view> to) {
  std::string key(from);
  if (to) {
    key.push_back('\0');
    key.append(*to);
  }
  auto found = lookups_.find(key);
  if (found == lookups_.end()) {
    // Lines naming ever new units (or ever new wrong names) must not grow
    // the memory without end: past the limit the cache starts again, and the
    // pairs a batch repeats are soon back in it.
    if (lookups_.size() >= kMostLookups) lookups_.clear();
    std::variant<FoundUnits, Report> lookup =
        LongestOf(from, to).size() > kLongestUnitName
            ? NamedByNone(LongestOf(from, to), "unit")
            : FindUnits(catalogue::UnitIndex(), from, to, catalogue::UnitPairServices(),
                        style_.charset);
    found = lookups_.emplace(std::move(key), std::move(lookup)).first;
  }
  return found->second;
}

Report Converter::Convert(std::string_view value, std::string_view from,
                          std::optional<std::string_view> to) {
  const std::optional<long double> number = engine::ParseNumber(value);
  if (!number) {
    if (const auto beyond = engine::OutOfRangeNumber(value)) {
      const auto outcome = beyond->negative || !beyond->above ? engine::StepOutcome::kNegative
                                                              : engine::StepOutcome::kTooLarge;
      return Report{}.Fail(kRefused, engine::RefusalMessage(outcome, engine::StepSide::kToBase));
    }
    return Report{}.Fail(kMisused, "not a number: " + QuotedInput(value));
  }
  const auto& lookup = Lookup(from, to);
  if (const auto* failure = std::get_if<Report>(&lookup)) return *failure;
  const FoundUnits& units = std::get<FoundUnits>(lookup);
  // The screen holds a temperature below absolute zero at its floor; a
  // script is told instead.
  if (units.from->kind == EntryKind::kTemperatureScale &&
      engine::BelowAbsoluteZero(units.from->item, *number)) {
    return Report{}.Fail(kRefused, engine::RefusalMessage(engine::StepOutcome::kNegative,
                                                          engine::StepSide::kToBase));
  }
  if (!to) {
    Report table;
    if (!style_.terse) {
      // What the table converts, as the one-line conversion names it.
      table.out.append(Trimmed(value));
      table.out.push_back(' ');
      AppendOutputText(table.out, units.from->text, style_.charset);
      table.out.append(" =\n");
    }
    Report rows = Table(*units.from, *number, style_);
    rows.out.insert(0, table.out);
    return rows;
  }

  Report report;
  const auto result = catalogue::ConvertEntry(*units.from, units.toItem, *number, style_.notation);
  if (!result) return report.Fail(kMisused, "no such conversion");
  if (!result->Accepted()) return report.Fail(kRefused, result->Message());
  AppendLine(report.out, Trimmed(value), *units.from, *result, style_);
  return report;
}

Report MaterialDensities(std::string_view name, ConversionStyle style) {
  if (name.size() > kLongestUnitName) return NamedByNone(name, "material");
  const auto found = FindMaterial(catalogue::UnitIndex(), name, style.charset);
  if (const auto* failure = std::get_if<Report>(&found)) return *failure;
  const SearchEntry& material = *std::get<const SearchEntry*>(found);
  const auto shown = engine::DensityOf(catalogue::kMaterialDensityScreen, material.item);
  Report report;
  if (!shown) return report;
  std::vector<Row> rows;
  rows.reserve(shown->texts.size());
  for (std::size_t i = 0; i < shown->texts.size(); ++i) {
    rows.push_back({NumberText(shown->texts[i], style), engine::kDensityUnits[i]});
  }
  if (!style.terse) {
    AppendOutputText(report.out, shown->name, style.charset);
    report.out.push_back('\n');
  }
  AppendRows(report.out, rows, style);
  return report;
}

}  // namespace kalvor::cli
