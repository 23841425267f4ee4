#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// FLOW, MASS PER UNIT TIME and VOLUME PER UNIT TIME: six quantities in one from-list;
// each unit converts into the units of its own quantity only.
extern const engine::ScreenDescription kFlowScreen;

}  // namespace kalvor::catalogue
