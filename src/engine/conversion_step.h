// One step of a conversion, checked against the program's range: pure, so
// that the screen side only decides what to show.
#pragma once

namespace kalvor::engine {

// A step's result r is accepted when 0 <= r <= 9E+999.
inline constexpr long double kUpperLimit = 9E+999L;
inline constexpr long double kLowerLimit = 9E-999L;

enum class StepOutcome { kAccepted, kTooLarge, kNegative };

struct StepResult {
  StepOutcome outcome;
  long double value;  // meaningful when accepted
};

// value x factor and value / factor. A product or quotient beyond the
// extended range itself counts as too large (or negative, by its sign).
StepResult CheckedProduct(long double value, long double factor);
StepResult CheckedQuotient(long double value, long double factor);

}  // namespace kalvor::engine
