// Commands end the toolkit's lists and fields; a command set binds keys to them.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/help_topic.h"
#include "ui/keys.h"

namespace kalvor::ui {

// A command is none of the numbers it is stored as: a key code or an item
// number cannot be passed for one. The program names them cmdSelect and so on.
enum class Command : std::uint8_t {
  cmdNone = 0,
  cmdSelect = 3,
  cmdQuit = 4,
  // The toolkit's own help command: it calls the set's help handler and the
  // list or field goes on; it never ends one.
  cmdToolkitHelp = 9,
  cmdExit = 200,
  cmdOptions = 201,
  cmdHelp = 202,
  // F3 in the class menu: find a unit of any class by its name.
  cmdFind = 203,
};
using enum Command;

// What a list or field asking for help tells the help handler.
struct HelpContext {
  HelpTopic topic;
};

class CommandSet {
 public:
  // Called for cmdToolkitHelp by the list or field being run.
  using HelpHandler = std::function<void(const HelpContext& context)>;

  // Enter selects, Esc quits and F1 asks the toolkit for help.
  CommandSet();

  // Binds `key` to `command`, replacing an earlier binding of that key.
  void BindKey(Command command, KeyCode key);
  Command Lookup(KeyCode key) const;

  void SetHelpHandler(HelpHandler handler) { helpHandler_ = std::move(handler); }
  void CallHelp(const HelpContext& context) const;

  void EnableMouse(bool on) { mouse_ = on; }
  bool MouseEnabled() const { return mouse_; }

 private:
  std::vector<std::pair<KeyCode, Command>> bindings_;
  HelpHandler helpHandler_;
  bool mouse_ = false;
};

}  // namespace kalvor::ui
