// The class menu's 38 items and the screen each one opens.
#pragma once

#include <span>
#include <string_view>

#include "core/screen_reference.h"

namespace kalvor::catalogue {

struct ConversionClass {
  std::string_view text;
  engine::ScreenReference screen;
};

// Item n of the class menu is ClassTable()[n - 1].
std::span<const ConversionClass> ClassTable();

}  // namespace kalvor::catalogue
