#include "ui/screen_note.h"

#include <ncursesw/panel.h>

#include <algorithm>

#include "ui/curses_paint.h"
#include "ui/screen.h"

namespace kalvor::ui {

struct ScreenNote::Curses {
  WINDOW* win = nullptr;
  PANEL* panel = nullptr;
  ~Curses() {
    if (panel != nullptr) del_panel(panel);
    if (win != nullptr) delwin(win);
  }
};

ScreenNote::ScreenNote(std::string_view text, int row, int col, Attr attr)
    : curses_(std::make_unique<Curses>()) {
  const int width = std::min(static_cast<int>(text.size()), ScreenCols() - col + 1);
  if (width <= 0 || row < 1 || row > ScreenRows() || col < 1) return;
  curses_->win = newwin(1, width, row - 1, col - 1);
  if (curses_->win == nullptr) return;
  detail::PutText(curses_->win, 0, 0, text, attr, width);
  curses_->panel = new_panel(curses_->win);
}

ScreenNote::~ScreenNote() = default;

}  // namespace kalvor::ui
