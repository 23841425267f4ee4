/*
 * Turns a density in g/cm³ into the five texts of the material density screen, each made by
 * FixedText with its own pair of numbers, and names those five units.
 */
#include "core/material_density.h"

#include "core/charset.h"
#include "core/number_text.h"

namespace kalvor::engine {
namespace {

constexpr long double kPoundsPerCubicFoot = 62.42795995L;  // per g/cm³
constexpr long double kCubicFeetPerTon = 35.88135815L;     // per m³/tonne

}  // namespace

using namespace kalvor::literals;

constexpr std::array<std::string_view, 5> kDensityUnits = {"g/cm³"_pc, "Kg/m³"_pc, "lb/ft³"_pc,
                                                           "m³/tonne"_pc, "ft³/ton"_pc};

std::array<std::string, 5> DensityTexts(long double d) {
  long double values[5] = {0, 0, 0, 0, 0};
  if (d != 0) {
    values[0] = d;
    values[1] = d * 1000;
    values[2] = d * kPoundsPerCubicFoot;
    values[3] = 1000 / (d * 1000);
    // 1000 / (d x 1000) is 1/d m³ per tonne; for d = 2 it gives 0.5, and ft³/ton is 0.5 x
    // 35.88135815 = 17.940679075.
    values[4] = (1000 / (d * 1000)) * kCubicFeetPerTon;
  }
  return {FixedText(values[0], 4, 7), FixedText(values[1], 2, 5), FixedText(values[2], 2, 4),
          FixedText(values[3], 4, 2), FixedText(values[4], 2, 6)};
}

}  // namespace kalvor::engine
