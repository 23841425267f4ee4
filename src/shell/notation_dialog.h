// The notation option: chosen in a list, in force at once, stored in the
// program's own file.
#pragma once

#include "engine/session.h"
#include "ui/pick_list.h"

namespace kalvor::shell {

// Remembers the program's own path, as the system reports it at start-up
// (once the file has been replaced, the running program's path no longer
// names it).
void NoteProgramPath();

// Removes what stores killed before their end left beside the program's file.
void RemoveLeftStoreCopies();

// Runs the notation list until the user chooses or leaves; Alt-X ends the
// program.
void NotationDialog(engine::Session& session, ui::PickList& list);

// Writes the configuration record into the program's file; a failure is
// reported and the program goes on.
void StoreConfiguration(engine::Session& session);

}  // namespace kalvor::shell
