// Units named on the command line, looked up with the resolver Find ranks
// by: the unit meant must be one. FROM and TO are looked up together, so
// that TO settles a FROM that alone names several units (g: free fall or
// gram). What fails is a report naming the candidates.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/output_text.h"
#include "cli/report.h"
#include "core/name_resolver.h"
#include "core/search_index.h"

namespace kalvor::cli {

using OfferedUnit = engine::OfferedName;

struct FoundUnits {
  const engine::SearchEntry* from;
  int toItem = 0;  // from 1, among the offered units; 0 without TO
};

// FROM (and TO, if given) as typed, in the locale's encoding. A failure is a
// report with status kMisused: a name that matches nothing (with the closest
// units), several units (with at most ten of them), a material, or a TO that
// FROM does not convert to (with both quantities named).
std::variant<FoundUnits, Report> FindUnits(const engine::SearchIndex& index, std::string_view from,
                                           std::optional<std::string_view> to,
                                           const engine::PairServices& services,
                                           OutputCharset charset);

// A material named by `name`, its whole name or whole words; several
// materials are a report that lists them.
std::variant<const engine::SearchEntry*, Report> FindMaterial(const engine::SearchIndex& index,
                                                              std::string_view name,
                                                              OutputCharset charset);

}  // namespace kalvor::cli
