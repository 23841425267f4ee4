// Material densities shown in five units. Pure.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/list_geometry.h"

namespace kalvor::engine {

struct Material {
  std::string_view name;
  long double density;  // g/cm³
};

// The material density screen: its one list of materials and where it goes.
struct MaterialDensityScreenData {
  std::span<const Material> materials;
  ListGeometry list;
};

// The five texts for density `d` g/cm³: g/cm³, kg/m³ and lb/ft³ (weight per
// unit volume), m³/tonne and ft³/ton (volume per unit weight, the ton of 2240
// pounds). A density of 0 shows 0 everywhere, without dividing.
std::array<std::string, 5> DensityTexts(long double d);

// The units of DensityTexts' five texts, as the screen's column heads and the
// command line name them (program text).
extern const std::array<std::string_view, 5> kDensityUnits;

}  // namespace kalvor::engine
