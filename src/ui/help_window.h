// A framed window that shows numbered help topics, scrolls through them and
// offers an index of all topics.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/commands.h"
#include "ui/help_text.h"
#include "ui/window.h"

namespace kalvor::ui {

class HelpWindow : public Window {
 public:
  // Topic n is topics[n - 1]; a topic past them shows the last.
  HelpWindow(Screen& screen, Box interior, const ColourSet& colours,
             std::span<const HelpText> topics);

  void ShowHelpTopic(HelpTopic topic);
  // Takes keys until Esc (cmdQuit) or Alt-X (cmdExit); F1 offers the index of
  // topics, from which another topic can be chosen.
  Command Run();

 protected:
  void DrawInterior() override;

 private:
  int Rows() const { return Interior().Height(); }
  int LastTop() const;
  void ScrollTo(int top);
  void UpdateFrame();
  // The index of topics; returns cmdExit if the user leaves the program there.
  Command RunIndex();

  std::span<const HelpText> topics_;
  int topic_ = 1;
  std::vector<std::string> lines_;
  int top_ = 0;
  CommandSet indexCommands_;
};

}  // namespace kalvor::ui
