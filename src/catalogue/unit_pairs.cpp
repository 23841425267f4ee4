#include "catalogue/unit_pairs.h"

#include "catalogue/temperature.h"

namespace kalvor::catalogue {
namespace {

using engine::EntryKind;
using engine::SearchEntry;

// The result of a fixed value converted from an entry to an offered unit:
// two pairs of units that give one result are one answer.
std::optional<long double> ResultOf(const SearchEntry& from, int toItem) {
  constexpr long double kProbe = 7.0L;
  const auto result = ConvertEntry(from, toItem, kProbe, engine::Notation::kE);
  if (!result || !result->Accepted()) return std::nullopt;
  return result->value;
}

}  // namespace

std::vector<engine::OfferedName> OfferedBy(const SearchEntry& entry) {
  std::vector<engine::OfferedName> units;
  if (entry.kind == EntryKind::kTemperatureScale) {
    for (const engine::TemperatureScale& scale : kTemperatureScreen.scales) {
      units.push_back({scale.text, scale.mark});
    }
  } else if (entry.kind == EntryKind::kUnit) {
    const auto route = engine::RouteOf(*entry.screen, entry.item);
    if (!route) return units;
    if (route->next == engine::NextStep::kDirect) units.push_back({route->directName});
    for (const engine::Unit& unit : route->offered) units.push_back({unit.text, unit.mark});
  }
  return units;
}

std::optional<engine::ConversionResult> ConvertEntry(const SearchEntry& from, int toItem,
                                                     long double value, engine::Notation notation) {
  if (from.kind == EntryKind::kTemperatureScale) {
    return engine::ConvertScale(kTemperatureScreen, from.item, toItem, value);
  }
  return engine::Convert(*from.screen, from.item, toItem, value, notation);
}

engine::PairServices UnitPairServices() {
  return {OfferedBy, ResultOf};
}

}  // namespace kalvor::catalogue
