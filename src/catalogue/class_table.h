// The class menu's 38 items and the screen each one opens.
#pragma once

#include <span>
#include <string_view>

#include "engine/screen_description.h"

namespace kalvor::catalogue {

// The screens with procedures of their own.
enum class SpecialScreen { kNone, kTemperature, kMaterialDensity };

struct ConversionClass {
  std::string_view text;
  // The screen, as a description the generic procedure runs, or one of the
  // screens with their own procedure.
  const engine::ScreenDescription* screen;
  SpecialScreen special;
};

// Item n of the class menu is ClassTable()[n - 1].
std::span<const ConversionClass> ClassTable();

}  // namespace kalvor::catalogue
