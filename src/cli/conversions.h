// Conversions as the command line prints them: the value as typed, the
// units' texts as their lists show them without marks, and the result's
// number text exactly as the result window shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "cli/output_text.h"
#include "cli/report.h"
#include "cli/unit_lookup.h"
#include "core/number_text.h"

namespace kalvor::cli {

struct ConversionStyle {
  OutputCharset charset = OutputCharset::kUtf8;
  engine::Notation notation = engine::Notation::kTen;  // of scientific results
  bool terse = false;                                  // the number text alone
};

// A name longer than this (in bytes) names no unit or material: it is
// refused without a search. The longest unit's text, with the words of its
// class before it, is well under it.
inline constexpr std::size_t kLongestUnitName = 200;

// Units kept looked up at most: the memory a batch takes stays bounded
// whatever names its lines use.
inline constexpr std::size_t kMostLookups = 1024;

// Keeps the units it has looked up, so that a batch of lines naming the
// same units looks each pair up once.
class Converter {
 public:
  explicit Converter(ConversionStyle style);

  // VALUE FROM TO: one line "VALUE FROM = RESULT TO". Without TO, the line
  // "VALUE FROM =" (not when terse) and then a line for every unit FROM
  // converts to, in the to-list's order, the numbers aligned on their
  // decimal points. A value that is not a number or a unit not found fails
  // with kMisused; a conversion the program refuses prints the program's
  // message and fails with kRefused, and so does a value beyond the extended
  // range or a temperature below absolute zero.
  Report Convert(std::string_view value, std::string_view from, std::optional<std::string_view> to);

 private:
  const std::variant<FoundUnits, Report>& Lookup(std::string_view from,
                                                 std::optional<std::string_view> to);

  ConversionStyle style_;
  std::unordered_map<std::string, std::variant<FoundUnits, Report>> lookups_;
};

// --material NAME: the material's name, then its density in the five units
// of the density window, one a line with the unit after it, aligned on the
// decimal points; terse, the five numbers alone.
Report MaterialDensities(std::string_view name, ConversionStyle style);

}  // namespace kalvor::cli
