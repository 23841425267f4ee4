#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// ELECTRICITY / MAGNETISM: eleven quantities in one from-list; each unit converts into
// the units of its own quantity only.
extern const engine::ScreenDescription kElectricityMagnetismScreen;

}  // namespace kalvor::catalogue
