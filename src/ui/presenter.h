// The one place the screen's cells reach the terminal: the composed grid goes
// out as the terminal's own sequences, read from its description through
// curses, and only the cells that changed since the last time.
#pragma once

#include "ui/cell_grid.h"
#include "ui/screen.h"

namespace kalvor::ui::detail {

// Chooses the colour model and the character encoding once the terminal is
// known, and clears it.
void StartPresenter(bool utf8);
// Sends every cell of `screen` that differs from what the terminal shows,
// then puts the cursor at the grid's writing position unless it is hidden.
void Present(const CellGrid& screen, bool cursorHidden);
// The terminal's contents are lost (a resize, a line written outside the
// screen): clears it; the next presentation sends every cell.
void RedrawAll();
// Leaves the terminal in its own colours and attributes, before anything
// else writes to it.
void PlainPen();
void ShowCursor(CursorLook look);
void Bell();
// Gives the terminal its own attributes and cursor back; nothing more is
// presented.
void StopPresenter();

}  // namespace kalvor::ui::detail
