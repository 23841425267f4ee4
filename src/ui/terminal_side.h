// What the screen needs of a terminal, and the two terminals there are: the
// real one (curses output, the key decoder on the terminal's bytes, size,
// resize and signals) and a scripted one for tests. The screen's own part
// (ui::Screen: the layers, the queue of keys, the hot regions) is the same
// over both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/cell_grid.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace kalvor::ui {

// How the composed screen is to be shown, besides its cells.
struct ScreenLook {
  bool cursorHidden = false;
  // Attribute bit 7 brightens the background instead of making text blink.
  bool brightBackground = false;
};

class TerminalSide {
 public:
  TerminalSide() = default;
  TerminalSide(const TerminalSide&) = delete;
  TerminalSide& operator=(const TerminalSide&) = delete;
  // Leaves the screen it serves, if any.
  virtual ~TerminalSide() {
    if (screen_ != nullptr) screen_->Attach(nullptr);
  }
  // The next key or mouse event, waiting at most `timeoutMs` (-1: until one
  // comes); nothing when none came. A change of size found meanwhile is
  // reported to the screen (Screen::Resized) before the next key.
  virtual std::optional<KeyEvent> NextKey(int timeoutMs) = 0;
  // Ends the program's wait for keys when it was asked to end (a signal).
  virtual void CheckTermination() {}
  // Shows the composed screen.
  virtual void Present(const CellGrid& screen, const ScreenLook& look) = 0;
  virtual void SetCursorLook(CursorLook look) = 0;
  virtual void Beep() = 0;
  // A line past the full screen, left in the terminal's normal screen.
  virtual void WriteLineOutside(std::string_view line) = 0;

 protected:
  // The screen attached to the terminal (Screen::Attach); none before and
  // after.
  Screen* AttachedScreen() const { return screen_; }

 private:
  friend class Screen;
  Screen* screen_ = nullptr;
};
// What a terminal shows instead of the windows while it is smaller than
// `needCols` x `needRows`.
std::string TooSmallNotice(int cols, int rows, int needCols, int needRows);

}  // namespace kalvor::ui
