// The one loop that runs a list until a command ends it, shared by every list
// that ends on select, quit or exit and asks for help in between.
#pragma once

#include <functional>

#include "ui/commands.h"

namespace kalvor::ui {

class PickList;

// Runs `list` until it ends with cmdSelect, cmdQuit or cmdExit, and returns
// that command. cmdHelp calls `help` (if any) and the list runs again; so does
// any other command, after `other` (if any) has handled it.
Command RunModal(PickList& list, const std::function<void()>& help,
                 const std::function<void(Command)>& other = {});

}  // namespace kalvor::ui
