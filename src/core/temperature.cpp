/*
 * Converts values among the four temperature scales by a direct formula for each ordered pair,
 * chosen by a two-digit key, without going through a base unit. ConvertTemperature clamps results
 * below the target floor and turns NaN or overflow into nothing. BelowAbsoluteZero reuses it
 * toward kelvin with no floor, and TemperatureText switches to exponent form for huge magnitudes.
 */
#include "core/temperature.h"

#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace kalvor::engine {
namespace {

constexpr long double kFactor = 1.8L;
constexpr long double kFreezing = 32;
constexpr long double kRankineOffset = 459.67L;
constexpr long double kKelvinOffset = 273.15L;
// The extended value nearest to 5/9.
constexpr long double kFiveNinths = 5.0L / 9.0L;

constexpr long double kExponentFormFrom = 1E36L;
constexpr int kExponentFormWidth = 26;  // 18 significant digits

}  // namespace

std::optional<long double> ConvertTemperature(int from, int to, long double v,
                                              long double toFloor) {
  if (from < kCelsius || from > kKelvin || to < kCelsius || to > kKelvin) return std::nullopt;
  long double r = v;
  // The key is from times ten plus to; for example, Fahrenheit to kelvin is 24, and 212 °F gives
  // (212 + 459.67) / 1.8 = 373.15.
  switch (from * 10 + to) {
    case 11:
      r = v;
      break;
    case 12:
      r = kFactor * v + kFreezing;
      break;
    case 13:
      // Goes through Fahrenheit: 100 °C gives 212, then 671.67 °R.
      r = (kFactor * v + kFreezing) + kRankineOffset;
      break;
    case 14:
      r = v + kKelvinOffset;
      break;
    case 21:
      r = (v - kFreezing) * kFiveNinths;
      break;
    case 22:
      r = v;
      break;
    case 23:
      r = v + kRankineOffset;
      break;
    case 24:
      r = (v + kRankineOffset) / kFactor;
      break;
    case 31:
      // 491.67 °R gives 32, then 0 °C.
      r = ((v - kRankineOffset) - kFreezing) * kFiveNinths;
      break;
    case 32:
      r = v - kRankineOffset;
      break;
    case 33:
      r = v;
      break;
    case 34:
      r = v / kFactor;
      break;
    case 41:
      r = v - kKelvinOffset;
      break;
    case 42:
      r = kFactor * v - kRankineOffset;
      break;
    case 43:
      r = kFactor * v;
      break;
    case 44:
      r = v;
      break;
    default:  // not reached: both scales were checked above
      break;
  }
  // Checked before the clamp, because a comparison with NaN is false and would let it through.
  if (std::isnan(r)) return std::nullopt;
  // Below absolute zero (minus infinity included) is absolute zero.
  if (r < toFloor) r = toFloor;
  // Plus infinity or an overflow past the extended range fails here. Minus infinity has already
  // become the floor, unless the floor itself is minus infinity.
  if (!std::isfinite(r)) return std::nullopt;
  return r;
}

bool BelowAbsoluteZero(int scale, long double value) {
  // A floor of minus infinity keeps a negative kelvin result from being clamped away. A NaN or
  // overflowing conversion gives false.
  const auto kelvin =
      ConvertTemperature(scale, kKelvin, value, -std::numeric_limits<long double>::infinity());
  return kelvin && *kelvin < 0;
}

std::string TemperatureText(long double value) {
  if (std::fabs(value) >= kExponentFormFrom) return ScientificText(value, kExponentFormWidth);
  return FixedText(value, 4, 0, /*keepSignOfZero=*/true);
}

}  // namespace kalvor::engine
