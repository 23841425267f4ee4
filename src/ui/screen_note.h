// Text written straight onto the screen, over whatever is shown there, for as
// long as the note lives.
#pragma once

#include <memory>
#include <string_view>

#include "ui/attribute.h"

namespace kalvor::ui {

class ScreenNote {
 public:
  // `row` and `col` are 1-based screen positions.
  ScreenNote(std::string_view text, int row, int col, Attr attr);
  ~ScreenNote();
  ScreenNote(const ScreenNote&) = delete;
  ScreenNote& operator=(const ScreenNote&) = delete;

 private:
  struct Curses;
  std::unique_ptr<Curses> curses_;
};

}  // namespace kalvor::ui
