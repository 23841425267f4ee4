// The two screens that depart from the generic procedure: temperature, with
// its own formulas and display, and material density, which converts no
// value.
#pragma once

#include <span>
#include <string_view>

#include "engine/material_density.h"
#include "engine/temperature.h"
#include "engine/unit_list.h"

namespace kalvor::engine {

struct TemperatureScreenData {
  std::span<const TemperatureScale> scales;  // items 1..4
  ListGeometry list;
};

struct MaterialDensityScreenData {
  std::span<const Material> materials;
  ListGeometry list;
};

void RunTemperatureScreen(const TemperatureScreenData& screen, std::string_view classText);
void RunMaterialDensityScreen(const MaterialDensityScreenData& screen, std::string_view classText);

// Shows a material's density in its five units until a key is pressed; the
// key stays pending for whatever runs next.
void ShowMaterialDensity(std::string_view name, long double density);

}  // namespace kalvor::engine
