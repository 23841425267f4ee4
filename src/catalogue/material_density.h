#pragma once

#include "engine/special_screens.h"

namespace kalvor::catalogue {

// MATERIAL DENSITY: 531 materials, each shown with its density in five units.
const engine::MaterialDensityScreenData& MaterialDensityScreen();

}  // namespace kalvor::catalogue
