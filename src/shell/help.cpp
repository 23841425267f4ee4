#include "shell/help.h"

#include <memory>
#include <vector>

#include "engine/colours.h"
#include "engine/program_services.h"
#include "shell/help_topics.h"
#include "ui/help_window.h"

namespace kalvor::shell {
namespace {

struct Help {
  std::vector<ui::HelpText> texts;
  std::unique_ptr<ui::HelpWindow> window;
};

Help& TheHelp() {
  static Help help;
  return help;
}

}  // namespace

bool BuildHelpWindow() {
  Help& help = TheHelp();
  help.texts.clear();
  for (const HelpTopic& topic : HelpTopics()) help.texts.push_back({topic.name, topic.text});
  help.window =
      std::make_unique<ui::HelpWindow>(ui::Box{6, 10, 75, 18}, engine::kMainColours, help.texts);
  return help.window->Ok();
}

void DestroyHelpWindow() {
  TheHelp().window.reset();
}

void ShowHelp(int topic) {
  ui::HelpWindow* window = TheHelp().window.get();
  if (window == nullptr) return;
  window->ShowHelpTopic(topic);
  window->Show();
  const ui::Command command = window->Run();
  window->Hide();
  if (command == ui::cmdExit) engine::Shutdown();
}

}  // namespace kalvor::shell
