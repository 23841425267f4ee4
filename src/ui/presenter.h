// The one place the screen's cells reach the terminal: the composed grid goes
// out through curses, only the cells that changed since the last time.
#pragma once

#include "ui/cell_grid.h"

namespace kalvor::ui::detail {

// Chooses the colour model and the character encoding once the terminal is
// known.
void StartPresenter(bool utf8);
// Sends every cell of `screen` that differs from what was last sent, puts
// the cursor at the grid's writing position unless it is hidden, and
// updates the terminal.
void Present(const CellGrid& screen, bool cursorHidden);
// Forgets what was sent: the screen was given back.
void StopPresenter();

}  // namespace kalvor::ui::detail
