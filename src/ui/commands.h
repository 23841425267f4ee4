// Commands end the toolkit's lists and fields; a command set binds keys to them.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/keys.h"

namespace kalvor::ui {

using Command = int;
inline constexpr Command cmdNone = 0;
inline constexpr Command cmdSelect = 3;
inline constexpr Command cmdQuit = 4;
// The toolkit's own help command: it calls the set's help handler and the
// list or field goes on; it never ends one.
inline constexpr Command cmdToolkitHelp = 9;
inline constexpr Command cmdExit = 200;
inline constexpr Command cmdOptions = 201;
inline constexpr Command cmdHelp = 202;
// F3 in the class menu: find a unit of any class by its name.
inline constexpr Command cmdFind = 203;

class CommandSet {
 public:
  // Called for cmdToolkitHelp with the object being run and its help index.
  using HelpHandler = std::function<void(const void* object, int helpIndex)>;

  // Enter selects, Esc quits and F1 asks the toolkit for help.
  CommandSet();

  // Binds `key` to `command`, replacing an earlier binding of that key.
  void BindKey(Command command, KeyCode key);
  Command Lookup(KeyCode key) const;

  void SetHelpHandler(HelpHandler handler) { helpHandler_ = std::move(handler); }
  void CallHelp(const void* object, int helpIndex) const;

  void EnableMouse(bool on) { mouse_ = on; }
  bool MouseEnabled() const { return mouse_; }

 private:
  std::vector<std::pair<KeyCode, Command>> bindings_;
  HelpHandler helpHandler_;
  bool mouse_ = false;
};

}  // namespace kalvor::ui
