#include "shell/help.h"

#include <memory>

#include "engine/colours.h"
#include "engine/program_services.h"
#include "shell/help_topics.h"
#include "ui/help_window.h"

namespace kalvor::shell {
namespace {

std::unique_ptr<ui::HelpWindow>& TheWindow() {
  static std::unique_ptr<ui::HelpWindow> window;
  return window;
}

}  // namespace

bool BuildHelpWindow() {
  TheWindow() =
      std::make_unique<ui::HelpWindow>(ui::Box{6, 10, 75, 18}, engine::kMainColours, HelpTopics());
  return TheWindow()->Ok();
}

void DestroyHelpWindow() {
  TheWindow().reset();
}

void ShowHelp(ui::HelpTopic topic) {
  ui::HelpWindow* window = TheWindow().get();
  if (window == nullptr) return;
  window->ShowHelpTopic(topic);
  window->Show();
  const ui::Command command = window->Run();
  window->Hide();
  if (command == ui::cmdExit) engine::Shutdown();
}

}  // namespace kalvor::shell
