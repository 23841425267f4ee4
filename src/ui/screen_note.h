// Text written straight onto the screen, over whatever is shown there, for as
// long as the note lives.
#pragma once

#include <string_view>

#include "ui/attribute.h"
#include "ui/compositor.h"

namespace kalvor::ui {

class Screen;

class ScreenNote {
 public:
  // `row` and `col` are 1-based positions on `screen`.
  ScreenNote(Screen& screen, std::string_view text, int row, int col, Attr attr);
  ScreenNote(const ScreenNote&) = delete;
  ScreenNote& operator=(const ScreenNote&) = delete;

 private:
  Layer layer_;
};

}  // namespace kalvor::ui
