// Units named on the command line, looked up with the matcher of Find: the
// best match must be unique. FROM and TO are looked up together, so that TO
// settles a FROM that alone names several units (g: free fall or gram).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/output_text.h"
#include "cli/report.h"
#include "engine/search_index.h"

namespace kalvor::cli {

// A unit a from-entry converts to: its text without marks, and its mark.
struct OfferedUnit {
  std::string_view text;
  engine::Mark mark = engine::Mark::kNone;
};

// The units a from-entry converts to, in list order: the to-list its screen
// offers, or the one name of a direct result. Empty for a material.
using OfferedUnits = std::function<std::vector<OfferedUnit>(const engine::SearchEntry&)>;

struct FoundUnits {
  const engine::SearchEntry* from;
  std::string_view fromClass;
  int toItem = 0;  // from 1, among the offered units; 0 without TO
};

// FROM (and TO, if given) as typed, in the locale's encoding. A failure is a
// report with status kMisused: a name that matches nothing (with the closest
// units), several units (with at most ten of them), a material, or a TO that
// FROM does not convert to (with both quantities named).
std::variant<FoundUnits, Report> FindUnits(const engine::SearchIndex& index, std::string_view from,
                                           std::optional<std::string_view> to,
                                           const OfferedUnits& offered, OutputCharset charset);

// A material named by `name`, as FindUnits finds units.
std::variant<const engine::SearchEntry*, Report> FindMaterial(const engine::SearchIndex& index,
                                                              std::string_view name,
                                                              OutputCharset charset);

}  // namespace kalvor::cli
