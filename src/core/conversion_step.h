// One step of a conversion, checked against the program's range: pure, so
// that the screen side only decides what to show.
#pragma once

#include <cstdint>
#include <string_view>

namespace kalvor::engine {

// A step's result r is accepted when 0 <= r <= 9E+999.
inline constexpr long double kUpperLimit = 9E+999L;

enum class StepOutcome { kAccepted, kTooLarge, kNegative };

struct StepResult {
  StepOutcome outcome;
  long double value;  // meaningful when accepted
};

// value x factor and value / factor. A product or quotient beyond the
// extended range itself counts as too large (or negative, by its sign).
StepResult CheckedProduct(long double value, long double factor);
StepResult CheckedQuotient(long double value, long double factor);

// The two steps of a conversion: the entered value to the base unit, and the
// base value to the chosen unit. Their too-small messages differ.
enum class StepSide : std::uint8_t { kToBase, kFromBase };

// What the program says when a step's result is out of range (`outcome` not
// kAccepted): "Cannot convert to values greater than 9E+999...", or below the
// range "Cannot convert to values less than 9E-999..." for the step to the
// base unit and "Cannon convert ..." for the step from it.
std::string_view RefusalMessage(StepOutcome outcome, StepSide side);

}  // namespace kalvor::engine
