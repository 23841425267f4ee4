// A conversion class's screen as the class table holds it, and how a front
// end may ask for it to be opened.
#pragma once

#include <variant>

#include "core/material_density.h"
#include "core/screen_description.h"
#include "core/temperature.h"

namespace kalvor::engine {

// A description the generic procedure runs, or one of the two screens with
// procedures of their own. Never a null pointer.
using ScreenReference = std::variant<const ScreenDescription*, const TemperatureScreenData*,
                                     const MaterialDensityScreenData*>;

// Where a screen starts. By default the user chooses in the from-list; with
// a from-item (1-based, within the list) the list opens with that item
// highlighted as if the user had just chosen it, and the screen goes on at
// once: to the value field (Esc there returns to the class menu, as any Esc
// in a value field does), or on the material density screen to the
// material's densities. An item outside the list is ignored.
struct ScreenStart {
  int fromItem = 0;
};

}  // namespace kalvor::engine
