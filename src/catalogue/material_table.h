// The material density list: every material the MATERIAL DENSITY screen
// offers, with its approximate density.
#pragma once

#include <span>

#include "core/material_density.h"

namespace kalvor::catalogue {

// A name (program text, at most 30 characters) and a density in g/cm³; 0 for
// the one material kept without a figure.
using Material = engine::Material;

// Item n of the material list is MaterialTable()[n - 1]; 531 materials.
std::span<const Material> MaterialTable();

}  // namespace kalvor::catalogue
