#include "ui/commands.h"

#include <algorithm>

namespace kalvor::ui {

CommandSet::CommandSet() {
  BindKey(cmdSelect, key::kEnter);
  BindKey(cmdQuit, key::kEsc);
  BindKey(cmdToolkitHelp, key::kF1);
}

void CommandSet::BindKey(Command command, KeyCode key) {
  auto it = std::find_if(bindings_.begin(), bindings_.end(),
                         [key](const auto& binding) { return binding.first == key; });
  if (it != bindings_.end()) {
    it->second = command;
  } else {
    bindings_.emplace_back(key, command);
  }
}

Command CommandSet::Lookup(KeyCode key) const {
  for (const auto& [bound, command] : bindings_) {
    if (bound == key) return command;
  }
  return cmdNone;
}

void CommandSet::CallHelp(const HelpContext& context) const {
  if (helpHandler_) helpHandler_(context);
}

}  // namespace kalvor::ui
