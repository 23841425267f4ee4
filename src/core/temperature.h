// Temperature: four scales related by offsets as well as factors, converted
// by their own formulas rather than through a base unit. Pure.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/list_geometry.h"
#include "core/unit.h"

namespace kalvor::engine {

struct TemperatureScale {
  std::string_view text;
  Mark mark;
  long double floor;  // the lowest temperature the scale shows: its absolute zero
};

// The temperature screen: its one list of scales and where it goes.
struct TemperatureScreenData {
  std::span<const TemperatureScale> scales;  // items 1..4
  ListGeometry list;
};

// Scale numbers: 1 Celsius, 2 Fahrenheit, 3 Rankine, 4 kelvin.
inline constexpr int kCelsius = 1;
inline constexpr int kFahrenheit = 2;
inline constexpr int kRankine = 3;
inline constexpr int kKelvin = 4;

// `value` on scale `from` expressed on scale `to`, evaluated left to right in
// extended precision, and raised to `toFloor` if below it. Nothing when the
// result leaves the extended range (an entered magnitude near the largest
// extended value, multiplied by 1.8), or for a scale outside 1..4.
std::optional<long double> ConvertTemperature(int from, int to, long double value,
                                              long double toFloor);

// Whether `value` on scale `scale` (1..4) lies below absolute zero: 0 K,
// -273.15 °C, -459.67 °F, 0 °R.
bool BelowAbsoluteZero(int scale, long double value);

// Four decimals, rounded half away from zero, a minus sign kept on a negative
// value that rounds to zero; from 1E36 on, the exponent form with 18
// significant digits.
std::string TemperatureText(long double value);

}  // namespace kalvor::engine
