// The two screens that depart from the generic procedure: temperature, with
// its own formulas and display, and material density, which converts no
// value.
#pragma once

#include <string_view>

#include "core/material_density.h"
#include "core/screen_reference.h"
#include "core/temperature.h"
#include "screens/session.h"

namespace kalvor::engine {

void RunTemperatureScreen(Session& session, const TemperatureScreenData& screen,
                          std::string_view classText, ScreenStart start = {});
void RunMaterialDensityScreen(Session& session, const MaterialDensityScreenData& screen,
                              std::string_view classText, ScreenStart start = {});

}  // namespace kalvor::engine
