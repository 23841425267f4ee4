// The conversion itself, apart from any screen: which step a from-item takes
// after its value and which to-units it offers, the checked steps through the
// base unit with their refusals, and what temperature and material density
// show. The full-screen program and any other front end call this and only
// show what it returns; item numbers are 1-based places in the lists, as the
// screens number them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion_step.h"
#include "core/material_density.h"
#include "core/number_text.h"
#include "core/screen_description.h"
#include "core/temperature.h"
#include "core/unit.h"

namespace kalvor::engine {

// What follows the value of a from-item.
enum class NextStep : std::uint8_t {
  kDirect,      // the result at once, under the item's own result name
  kSameWindow,  // the from-list's own window becomes the to-list (`offered`)
  kToList,      // a to-list of its own window: screen.toLists[toList - 1]
};

struct Route {
  NextStep next;
  FromStep fromStep;       // how the entered value reaches the base unit
  long double fromFactor;  // the from-item's factor
  int toList = 0;          // kToList only: the to-list's place, from 1
  // The to-units offered, in list order, to-item n being offered[n - 1]: the
  // from-list (cut to the screen's first n items) or the own to-list; empty
  // for kDirect.
  std::span<const Unit> offered = {};
  std::string_view directName = {};  // kDirect only: the name under the result
  int resultWidth;                   // the width of the result's number text
};

// The route of from-item `fromItem`; nothing for an item not in the list.
std::optional<Route> RouteOf(const ScreenDescription& screen, int fromItem);

// The first step, the entered value in the base unit; and the second, the
// base value in to-item `toItem` of the route's offered units, which must be
// one of them.
StepResult ToBase(const Route& route, long double value);
StepResult FromBase(const Route& route, int toItem, long double base);

// A result as the screen shows it: the number text, and the unit's name
// under it (without marks).
struct ShownResult {
  std::string text;
  std::string_view unitText;
};

// An accepted value of the route's last step as shown: for kDirect the base
// value under the direct name (`toItem` is not used), otherwise the result in
// to-item `toItem`, scientific results in `notation`.
ShownResult ShowAs(const Route& route, int toItem, long double value, Notation notation);

// A whole conversion: accepted and shown, or refused in one of its steps.
struct ConversionResult {
  StepOutcome outcome = StepOutcome::kAccepted;
  StepSide refusedIn = StepSide::kToBase;  // when refused: the step
  long double value = 0;                   // when accepted
  ShownResult shown;                       // when accepted
  bool Accepted() const { return outcome == StepOutcome::kAccepted; }
  // When refused: the message the screen shows.
  std::string_view Message() const { return RefusalMessage(outcome, refusedIn); }
};

// `value` of from-item `fromItem` converted to to-item `toItem` of the units
// the from-item offers (ignored for a direct item), exactly as the screen
// converts it. Nothing when an item is not on the screen or not offered.
std::optional<ConversionResult> Convert(const ScreenDescription& screen, int fromItem, int toItem,
                                        long double value, Notation notation);

// The units from-item `fromItem` converts to, in list order: the units its
// route offers, or the one name of a direct result. Empty for an item not in
// the list.
std::vector<OfferedName> OfferedUnits(const ScreenDescription& screen, int fromItem);
// The scales a temperature converts to: every scale of the screen.
std::vector<OfferedName> OfferedUnits(const TemperatureScreenData& screen);

// A value converted to every unit its from-item offers. When the first step
// is refused no unit is reached: `firstStep` says why and `each` is empty.
// Otherwise `each` holds a result per offered unit in list order, accepted or
// refused in its own step, and names its unit (shown.unitText) either way.
struct ConversionTable {
  StepOutcome firstStep = StepOutcome::kAccepted;
  std::vector<ConversionResult> each;
};

// `value` of from-item `fromItem` converted to each unit it offers, the
// first step taken once, each result as Convert gives it. Nothing for an
// item not in the list.
std::optional<ConversionTable> ConvertEach(const ScreenDescription& screen, int fromItem,
                                           long double value, Notation notation);
// `value` on scale item `fromScale` converted to every scale, as ConvertScale
// gives each. Nothing for a scale not on the screen.
std::optional<ConversionTable> ConvertEach(const TemperatureScreenData& screen, int fromScale,
                                           long double value);

// `value` on scale item `fromScale` converted to scale item `toScale`, as the
// temperature screen shows it: four decimals, raised to the scale's absolute
// zero; refused as too large when the formula leaves the extended range.
// Nothing for a scale not on the screen.
std::optional<ConversionResult> ConvertScale(const TemperatureScreenData& screen, int fromScale,
                                             int toScale, long double value);

// A material as the material density screen shows it: its name and its
// density in the five units. Nothing for an item not in the list.
struct ShownDensity {
  std::string_view name;
  std::array<std::string, 5> texts;
};
std::optional<ShownDensity> DensityOf(const MaterialDensityScreenData& screen, int item);

}  // namespace kalvor::engine
