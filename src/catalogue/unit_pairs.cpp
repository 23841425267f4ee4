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
  if (entry.kind == EntryKind::kTemperatureScale) return engine::OfferedUnits(kTemperatureScreen);
  if (entry.kind == EntryKind::kUnit) return engine::OfferedUnits(*entry.screen, entry.item);
  return {};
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
