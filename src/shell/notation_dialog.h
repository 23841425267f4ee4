// The notation option: chosen in a list, in force at once, stored in the
// program's own file.
#pragma once

#include <string>

#include "screens/session.h"
#include "ui/pick_list.h"

namespace kalvor::shell {

// Runs the notation list until the user chooses or leaves; Alt-X ends the
// program.
void NotationDialog(engine::Session& session, ui::PickList& list);

// Writes the configuration record into the program's file at `programPath`;
// a failure is reported and the program goes on.
void StoreConfiguration(engine::Session& session, const std::string& programPath);

}  // namespace kalvor::shell
