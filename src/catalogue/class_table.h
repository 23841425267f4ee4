// The class menu's 38 items and the screen each one opens.
#pragma once

#include <span>
#include <string_view>

#include "engine/screen_description.h"

namespace kalvor::catalogue {

struct ConversionClass {
  std::string_view text;
  // The screen, as a description the generic procedure runs, or as its own
  // procedure; neither for a class whose screen is not there yet.
  const engine::ScreenDescription* screen;
  engine::ScreenProcedure procedure;
};

// Item n of the class menu is ClassTable()[n - 1].
std::span<const ConversionClass> ClassTable();

}  // namespace kalvor::catalogue
