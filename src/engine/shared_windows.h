// The windows and command sets that live from start-up to shutdown and that
// every conversion screen shares.
#pragma once

#include "ui/commands.h"
#include "ui/entry_field.h"
#include "ui/window.h"

namespace kalvor::engine {

// The one command set of every list of the program.
ui::CommandSet& ListCommands();
// The command set of the value field and of the result wait.
ui::CommandSet& EntryCommands();

// Builds the value window, the result window, the material density window
// and the value field; false when one of them cannot be built.
bool BuildSharedWindows();
void DestroySharedWindows();

ui::Window& ValueWindow();
ui::Window& ResultWindow();
ui::Window& MaterialDensityWindow();
ui::EntryField& ValueField();

}  // namespace kalvor::engine
