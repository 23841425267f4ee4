#pragma once

#include "core/material_density.h"

namespace kalvor::catalogue {

// MATERIAL DENSITY: 531 materials, each shown with its density in five units.
extern const engine::MaterialDensityScreenData kMaterialDensityScreen;

}  // namespace kalvor::catalogue
