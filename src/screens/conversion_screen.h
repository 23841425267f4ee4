// The one procedure every described conversion screen runs, and the way into
// any class's screen.
#pragma once

#include <string_view>

#include "core/screen_description.h"
#include "core/screen_reference.h"
#include "screens/session.h"

namespace kalvor::engine {

// Lets the user pick the unit to convert from, enter a value, pick the unit
// to convert to and read the result, once; every list it opens is destroyed
// on every way out. `start` may skip the choice of the from-unit.
void RunConversionScreen(Session& session, const ScreenDescription& screen,
                         std::string_view classText, ScreenStart start = {});

// Runs the screen `screen` refers to, with `classText` in its bottom title.
void RunClassScreen(Session& session, const ScreenReference& screen, std::string_view classText,
                    ScreenStart start = {});

}  // namespace kalvor::engine
