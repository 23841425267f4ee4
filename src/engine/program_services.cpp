#include "engine/program_services.h"

namespace kalvor::engine {
namespace {
HelpService g_help = nullptr;
}

void SetHelpService(HelpService service) {
  g_help = service;
}

void ShowHelp(ui::HelpTopic topic) {
  if (g_help != nullptr) g_help(topic);
}

void Shutdown() {
  throw ShutdownRequest();
}

}  // namespace kalvor::engine
