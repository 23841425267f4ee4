// The main window, the notation list and the class menu: the objects that
// live from start-up to shutdown; and the run of the whole full screen over a
// terminal once it has started.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "screens/session.h"
#include "ui/commands.h"
#include "ui/pick_list.h"
#include "ui/window.h"

namespace kalvor::shell {

class MainScreen {
 public:
  explicit MainScreen(engine::Session& session) : session_(session) {}

  // Builds everything in start-up order; on failure, the two lines to write
  // once the terminal is given back.
  struct Failure {
    std::string_view first;
    std::string_view second;
  };
  bool Build(Failure& failure);

  // Runs the class menu for ever; leaves only by Shutdown.
  [[noreturn]] void RunClassMenu();

  // Destroys the class menu, the main window and the notation list, in this order.
  void Destroy();

 private:
  engine::Session& session_;
  // The list commands and F3, which only the class menu takes.
  ui::CommandSet classMenuCommands_;
  std::unique_ptr<ui::Window> mainWindow_;
  std::unique_ptr<ui::PickList> notationList_;
  std::unique_ptr<ui::PickList> classMenu_;
};

// Builds the program's windows on the screen started, runs the class menu
// until the user leaves, and takes the windows down again. A failure to
// build returns the two lines to write once the terminal is given back.
std::optional<MainScreen::Failure> RunMainScreen(engine::Session& session);

}  // namespace kalvor::shell
