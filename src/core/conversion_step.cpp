/*
 * Checks each conversion step's product or quotient against the range 0 to kUpperLimit, and turns
 * a refusal, together with the step it came from, into the text the screen shows.
 */
#include "core/conversion_step.h"

#include <cmath>

namespace kalvor::engine {
namespace {

constexpr std::string_view kGreater = "Cannot convert to values greater than 9E+999...";
constexpr std::string_view kLess = "Cannot convert to values less than 9E-999...";
constexpr std::string_view kLessFromBase = "Cannon convert to values less than 9E-999...";

StepResult Check(long double r) {
  // A NaN, such as 0 x infinity or 0 / 0, compares false with both limits, so it is refused here
  // as too large.
  if (std::isnan(r)) return {StepOutcome::kTooLarge, 0};
  // The comparison with zero is a single-precision 0.0: -0 is accepted.
  if (r < 0.0F) return {StepOutcome::kNegative, 0};
  // An overflow to infinity is refused here as too large; negative infinity was already refused as
  // negative above.
  if (r > kUpperLimit) return {StepOutcome::kTooLarge, 0};
  return {StepOutcome::kAccepted, r};
}

}  // namespace

StepResult CheckedProduct(long double value, long double factor) {
  return Check(value * factor);
}

StepResult CheckedQuotient(long double value, long double factor) {
  return Check(value / factor);
}

std::string_view RefusalMessage(StepOutcome outcome, StepSide side) {
  switch (outcome) {
    case StepOutcome::kAccepted:
      break;
    case StepOutcome::kTooLarge:
      return kGreater;
    case StepOutcome::kNegative:
      return side == StepSide::kToBase ? kLess : kLessFromBase;
  }
  // kAccepted has no message, so it gets an empty view.
  return {};
}

}  // namespace kalvor::engine
