// F3 in the class menu: a unit of any class found by its name.
#pragma once

#include <optional>

#include "screens/session.h"

namespace kalvor::shell {

// What the user chose in Find: the class whose screen to open, and the item
// of its from-list (the scale, or the material) to start at.
struct FoundUnit {
  int classItem;
  int fromItem;
};

// Runs the Find window until the user chooses a match (returned) or leaves
// with Esc (nothing); Alt-X ends the program. The window is gone when it
// returns, and the class menu shows as it was.
std::optional<FoundUnit> FindUnit(engine::Session& session);

}  // namespace kalvor::shell
