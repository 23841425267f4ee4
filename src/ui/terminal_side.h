// What the screen needs of a terminal, and the two terminals there are: the
// real one (curses output, the key decoder on the terminal's bytes, size,
// resize and signals) and a scripted one for tests. The screen's own part
// (the layers, the queue of keys, the hot regions) is the same over both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/cell_grid.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace kalvor::ui {

class TerminalSide {
 public:
  virtual ~TerminalSide() = default;
  // The next key or mouse event, waiting at most `timeoutMs` (-1: until one
  // comes); nothing when none came. A change of size found meanwhile is
  // reported through ScreenResized before the next key.
  virtual std::optional<KeyEvent> NextKey(int timeoutMs) = 0;
  // Ends the program's wait for keys when it was asked to end (a signal).
  virtual void CheckTermination() {}
  // Shows the composed screen.
  virtual void Present(const CellGrid& screen, bool cursorHidden) = 0;
  virtual void SetCursorLook(CursorLook look) = 0;
  virtual void Beep() = 0;
  // A line past the full screen, left in the terminal's normal screen.
  virtual void WriteLineOutside(std::string_view line) = 0;
};

// The terminal the screen uses from now on (nothing: none, the screen has
// ended). The screen starts empty, with nothing pending.
void AttachTerminal(TerminalSide* side);
// The terminal's size changed (or is known for the first time): every
// window that follows the screen takes its place for it, and all is drawn
// again at the next refresh.
void ScreenResized(int cols, int rows);
// What a terminal shows instead of the windows while it is smaller than
// `needCols` x `needRows`.
std::string TooSmallNotice(int cols, int rows, int needCols, int needRows);

}  // namespace kalvor::ui
