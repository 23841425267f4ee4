#include "core/conversion_core.h"

#include <utility>

#include "core/number_text.h"

namespace kalvor::engine {
namespace {

template <typename T>
bool IsItem(std::span<const T> items, int item) {
  return item >= 1 && static_cast<std::size_t>(item) <= items.size();
}

template <typename T>
const T& Item(std::span<const T> items, int item) {
  return items[static_cast<std::size_t>(item - 1)];
}

const DirectItem* DirectItemOf(const ScreenDescription& screen, int item) {
  for (const DirectItem& direct : screen.direct) {
    if (direct.item == item) return &direct;
  }
  return nullptr;
}

ConversionResult Refused(StepOutcome outcome, StepSide side) {
  ConversionResult result;
  result.outcome = outcome;
  result.refusedIn = side;
  return result;
}

ConversionResult Accepted(long double value, ShownResult shown) {
  ConversionResult result;
  result.value = value;
  result.shown = std::move(shown);
  return result;
}

}  // namespace

std::optional<Route> RouteOf(const ScreenDescription& screen, int fromItem) {
  const auto units = screen.from.units;
  if (!IsItem(units, fromItem)) return std::nullopt;
  Route route{.next = NextStep::kSameWindow,
              .fromStep = FromStep::kMultiply,
              .fromFactor = Item(units, fromItem).factor.Value(),
              .resultWidth = screen.resultWidth};
  if (const DirectItem* direct = DirectItemOf(screen, fromItem)) {
    route.next = NextStep::kDirect;
    route.fromStep = direct->step;
    route.directName = direct->resultName;
    route.resultWidth = direct->resultWidth;
    return route;
  }
  const std::uint8_t toList = screen.toListOf.empty() ? kNoToList : Item(screen.toListOf, fromItem);
  if (toList == kNoToList) {
    route.offered = screen.sameWindowCount > 0
                        ? units.first(static_cast<std::size_t>(screen.sameWindowCount))
                        : units;
    return route;
  }
  route.next = NextStep::kToList;
  route.toList = toList;
  route.offered = Item(screen.toLists, toList).list.units;
  return route;
}

StepResult ToBase(const Route& route, long double value) {
  return route.fromStep == FromStep::kDivide ? CheckedQuotient(value, route.fromFactor)
                                             : CheckedProduct(value, route.fromFactor);
}

StepResult FromBase(const Route& route, int toItem, long double base) {
  return CheckedQuotient(base, Item(route.offered, toItem).factor.Value());
}

ShownResult ShowAs(const Route& route, int toItem, long double value, Notation notation) {
  const std::string_view unitText =
      route.next == NextStep::kDirect ? route.directName : Item(route.offered, toItem).text;
  return {ResultText(value, route.resultWidth, notation), unitText};
}

std::optional<ConversionResult> Convert(const ScreenDescription& screen, int fromItem, int toItem,
                                        long double value, Notation notation) {
  const std::optional<Route> route = RouteOf(screen, fromItem);
  if (!route) return std::nullopt;
  const bool direct = route->next == NextStep::kDirect;
  if (!direct && !IsItem(route->offered, toItem)) return std::nullopt;
  const StepResult base = ToBase(*route, value);
  if (base.outcome != StepOutcome::kAccepted) return Refused(base.outcome, StepSide::kToBase);
  if (direct) return Accepted(base.value, ShowAs(*route, 0, base.value, notation));
  const StepResult result = FromBase(*route, toItem, base.value);
  if (result.outcome != StepOutcome::kAccepted) {
    return Refused(result.outcome, StepSide::kFromBase);
  }
  return Accepted(result.value, ShowAs(*route, toItem, result.value, notation));
}

std::optional<ConversionResult> ConvertScale(const TemperatureScreenData& screen, int fromScale,
                                             int toScale, long double value) {
  if (!IsItem(screen.scales, fromScale) || !IsItem(screen.scales, toScale)) return std::nullopt;
  const TemperatureScale& to = Item(screen.scales, toScale);
  const std::optional<long double> result = ConvertTemperature(fromScale, toScale, value, to.floor);
  // The entered magnitude times 1.8 leaves the extended range: the range
  // message instead of infinity.
  if (!result) return Refused(StepOutcome::kTooLarge, StepSide::kFromBase);
  return Accepted(*result, {TemperatureText(*result), to.text});
}

std::vector<OfferedName> OfferedUnits(const ScreenDescription& screen, int fromItem) {
  std::vector<OfferedName> units;
  const std::optional<Route> route = RouteOf(screen, fromItem);
  if (!route) return units;
  if (route->next == NextStep::kDirect) units.push_back({route->directName});
  for (const Unit& unit : route->offered) units.push_back({unit.text, unit.mark});
  return units;
}

std::vector<OfferedName> OfferedUnits(const TemperatureScreenData& screen) {
  std::vector<OfferedName> units;
  for (const TemperatureScale& scale : screen.scales) units.push_back({scale.text, scale.mark});
  return units;
}

std::optional<ConversionTable> ConvertEach(const ScreenDescription& screen, int fromItem,
                                           long double value, Notation notation) {
  const std::optional<Route> route = RouteOf(screen, fromItem);
  if (!route) return std::nullopt;
  ConversionTable table;
  const StepResult base = ToBase(*route, value);
  if (base.outcome != StepOutcome::kAccepted) {
    table.firstStep = base.outcome;
    return table;
  }
  if (route->next == NextStep::kDirect) {
    table.each.push_back(Accepted(base.value, ShowAs(*route, 0, base.value, notation)));
    return table;
  }
  const int count = static_cast<int>(route->offered.size());
  for (int to = 1; to <= count; ++to) {
    const StepResult result = FromBase(*route, to, base.value);
    if (result.outcome != StepOutcome::kAccepted) {
      ConversionResult refused = Refused(result.outcome, StepSide::kFromBase);
      refused.shown.unitText = Item(route->offered, to).text;
      table.each.push_back(std::move(refused));
      continue;
    }
    table.each.push_back(Accepted(result.value, ShowAs(*route, to, result.value, notation)));
  }
  return table;
}

std::optional<ConversionTable> ConvertEach(const TemperatureScreenData& screen, int fromScale,
                                           long double value) {
  if (!IsItem(screen.scales, fromScale)) return std::nullopt;
  ConversionTable table;
  const int count = static_cast<int>(screen.scales.size());
  for (int to = 1; to <= count; ++to) {
    if (std::optional<ConversionResult> result = ConvertScale(screen, fromScale, to, value)) {
      result->shown.unitText = Item(screen.scales, to).text;
      table.each.push_back(std::move(*result));
    }
  }
  return table;
}

std::optional<ShownDensity> DensityOf(const MaterialDensityScreenData& screen, int item) {
  if (!IsItem(screen.materials, item)) return std::nullopt;
  const Material& material = Item(screen.materials, item);
  return ShownDensity{material.name, DensityTexts(material.density)};
}

}  // namespace kalvor::engine
