/*
 * Builds the help window at a fixed box over the program's topic table, and shows one topic by
 * showing the window, running it and hiding it again; Alt-X there shuts down.
 */
#include "shell/help.h"

#include "screens/colours.h"
#include "screens/program_services.h"
#include "shell/help_topics.h"

namespace kalvor::shell {

std::unique_ptr<ui::HelpWindow> BuildHelpWindow(ui::Screen& screen) {
  return std::make_unique<ui::HelpWindow>(screen, ui::Box{6, 10, 75, 18}, engine::kMainColours,
                                          HelpTopics());
}

void ShowHelp(ui::HelpWindow& window, ui::HelpTopic topic) {
  window.ShowHelpTopic(topic);
  window.Show();
  const ui::Command command = window.Run();
  window.Hide();
  if (command == ui::cmdExit) engine::Shutdown();
}

}  // namespace kalvor::shell
