// A help topic as the help window shows it: data, no window.
#pragma once

#include <string_view>

namespace kalvor::ui {

struct HelpText {
  std::string_view name;
  std::string_view text;
};

}  // namespace kalvor::ui
