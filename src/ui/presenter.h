// The one place that speaks to the terminal through curses: it opens the
// terminal by its description and sets its modes, and the composed grid goes
// out as the terminal's own sequences, only the cells that changed since the
// last time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/cell_grid.h"
#include "ui/key_decoder.h"
#include "ui/screen.h"
#include "ui/terminal_side.h"

namespace kalvor::ui::detail {

// Opens the terminal on standard input and output by its description: raw
// input, keypad, meta and mouse modes, the colour model and the character
// encoding. Anything but kStarted leaves the terminal as it was.
StartResult OpenTerminal(bool utf8);
// Leaves the screen blank in the terminal's own colours and attributes,
// cursor shown, every mode turned off, the normal screen back.
void CloseTerminal();
// What the keys send, as the terminal's description names it.
std::vector<KeySequence> DescribedKeys();
// What turns off every mode the screen set, for a signal handler to write.
std::vector<const char*> GiveBackStrings();
// The size the terminal was opened at, and a new one.
int TerminalCols();
int TerminalRows();
void ResizeTerminal(int cols, int rows);
// Clears the terminal and writes the lines of `notice` from its top left
// corner, in its own colours, past the grid.
void ShowNotice(const std::vector<std::string>& notice);
// Gives the terminal back as it was found (its own pen and cursor, the normal
// screen, its modes), for a while; TakeScreenBack takes it again, to be drawn
// whole.
void LeaveScreen();
void TakeScreenBack();
// Writes a line to the terminal's normal screen, then takes the full screen
// back, drawn again whole.
void WriteOutside(std::string_view line);
// Sends every cell of `screen` that differs from what the terminal shows,
// then puts the cursor at the grid's writing position unless it is hidden.
void Present(const CellGrid& screen, const ScreenLook& look);
// The terminal's contents are lost (a resize, a line written outside the
// screen): clears it; the next presentation sends every cell.
void RedrawAll();
void ShowCursor(CursorLook look);
void Bell();

}  // namespace kalvor::ui::detail
