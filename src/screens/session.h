// What the screens of one run of the program share, passed to each of them:
// the screen they show on, the value entered last, the notation of results,
// the way to help, the command sets, and the windows that live from start-up
// to shutdown.
#pragma once

#include <functional>
#include <memory>

#include "core/help_topic.h"
#include "core/number_text.h"
#include "ui/commands.h"
#include "ui/entry_field.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace kalvor::engine {

class Session {
 public:
  // A session on `screen`, which outlives it.
  explicit Session(ui::Screen& screen);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The value field offers the last value entered (or the last temperature
  // shown) as the next one to edit.
  long double enteredValue = 0;
  // The notation of the results shown: ten notation as shipped.
  Notation notation = Notation::kTen;
  // Shows a help topic and returns when the user closes it.
  std::function<void(ui::HelpTopic)> help;
  // Keeps a notation the user chose for the runs to come.
  std::function<void(Notation)> storeNotation;

  // The screen every window of the session lies on.
  ui::Screen& TheScreen() const { return *screen_; }

  void ShowHelp(ui::HelpTopic topic) const {
    if (help) help(topic);
  }

  // The one command set of every list of the program.
  ui::CommandSet listCommands;
  // The command set of the value field and of the result wait.
  ui::CommandSet entryCommands;

  // Builds the value window, the result window, the material density window
  // and the value field; false when one of them cannot be built.
  bool BuildWindows();
  void DestroyWindows();

  ui::Window& ValueWindow() { return *value_; }
  ui::Window& ResultWindow() { return *result_; }
  ui::Window& MaterialDensityWindow() { return *density_; }
  ui::EntryField& ValueField() { return *field_; }

 private:
  ui::Screen* screen_;
  std::unique_ptr<ui::Window> value_;
  std::unique_ptr<ui::Window> result_;
  std::unique_ptr<ui::Window> density_;
  std::unique_ptr<ui::EntryField> field_;
};

}  // namespace kalvor::engine
