#include "core/conversion_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalvor::engine {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

struct Case {
  const char* what;
  StepResult (*step)(long double, long double);
  long double value, factor;
  StepOutcome outcome;
  long double result;  // checked when accepted
};

TEST(ConversionStepTest, ResultRange) {
  const Case cases[] = {
      {"2 x 3", CheckedProduct, 2, 3, StepOutcome::kAccepted, 6},
      {"1 / 0.3048", CheckedQuotient, 1, 0.3048L, StepOutcome::kAccepted, 1 / 0.3048L},
      {"0 x 5", CheckedProduct, 0, 5, StepOutcome::kAccepted, 0},
      {"-0 x 5", CheckedProduct, -0.0L, 5, StepOutcome::kAccepted, 0},
      {"0 / -5", CheckedQuotient, 0, -5, StepOutcome::kAccepted, 0},
      {"9E+999 x 1", CheckedProduct, 9E+999L, 1, StepOutcome::kAccepted, 9E+999L},
      {"9E+999 / 1", CheckedQuotient, 9E+999L, 1, StepOutcome::kAccepted, 9E+999L},
      {"1E-1500 x 1", CheckedProduct, 1E-1500L, 1, StepOutcome::kAccepted, 1E-1500L},
      {"1E-3000 x 1E-3000 (to 0)", CheckedProduct, 1E-3000L, 1E-3000L, StepOutcome::kAccepted, 0},
      {"1E+999 x 10", CheckedProduct, 1E+999L, 10, StepOutcome::kTooLarge, 0},
      {"1E+999 / 0.1", CheckedQuotient, 1E+999L, 0.1L, StepOutcome::kTooLarge, 0},
      {"just above 9E+999", CheckedProduct, std::nextafter(9E+999L, kInfinity), 1,
       StepOutcome::kTooLarge, 0},
      {"1E4000 x 1E4000 (overflows)", CheckedProduct, 1E4000L, 1E4000L, StepOutcome::kTooLarge, 0},
      {"1 / 0", CheckedQuotient, 1, 0, StepOutcome::kTooLarge, 0},
      {"-1 x 2", CheckedProduct, -1, 2, StepOutcome::kNegative, 0},
      {"1 / -4", CheckedQuotient, 1, -4, StepOutcome::kNegative, 0},
      {"-1E-1500 x 1", CheckedProduct, -1E-1500L, 1, StepOutcome::kNegative, 0},
      {"-1E4000 x 1E4000 (overflows)", CheckedProduct, -1E4000L, 1E4000L, StepOutcome::kNegative,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StepResult r = c.step(c.value, c.factor);
    EXPECT_EQ(r.outcome, c.outcome);
    if (c.outcome == StepOutcome::kAccepted && r.outcome == StepOutcome::kAccepted) {
      EXPECT_EQ(r.value, c.result);
    }
  }
}

}  // namespace
}  // namespace kalvor::engine
