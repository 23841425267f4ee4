#include "engine/conversion_step.h"

#include <cmath>

namespace kalvor::engine {
namespace {

StepResult Check(long double r) {
  if (std::isnan(r)) return {StepOutcome::kTooLarge, 0};
  // The comparison with zero is a single-precision 0.0: -0 is accepted.
  if (r < 0.0F) return {StepOutcome::kNegative, 0};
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

}  // namespace kalvor::engine
