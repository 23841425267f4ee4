// The one procedure every described conversion screen runs.
#pragma once

#include <string_view>

#include "engine/screen_description.h"

namespace kalvor::engine {

// Lets the user pick the unit to convert from, enter a value, pick the unit
// to convert to and read the result, once; every list it opens is destroyed
// on every way out.
void RunConversionScreen(const ScreenDescription& screen, std::string_view classText);

}  // namespace kalvor::engine
