#include "ui/modal_loop.h"

#include "ui/pick_list.h"

namespace kalvor::ui {

Command RunModal(PickList& list, const std::function<void()>& help,
                 const std::function<void(Command)>& other) {
  for (;;) {
    const Command command = list.Run();
    if (command == cmdSelect || command == cmdQuit || command == cmdExit) return command;
    if (command == cmdHelp) {
      if (help) help();
    } else if (other) {
      other(command);
    }
  }
}

}  // namespace kalvor::ui
