// What the conversion engine asks of the program around it: help and the
// way out. The shell installs them at start-up.
#pragma once

#include <exception>

#include "ui/help_topic.h"

namespace kalvor::engine {

using HelpService = void (*)(ui::HelpTopic topic);
void SetHelpService(HelpService service);
// Shows help topic `topic` and returns when the user closes it.
void ShowHelp(ui::HelpTopic topic);

// Thrown by Shutdown; the program's entry catches it and ends the program.
struct ShutdownRequest : std::exception {
  const char* what() const noexcept override { return "shutdown"; }
};
// Ends the program: every window on the way out is destroyed as the stack
// unwinds. Never returns.
[[noreturn]] void Shutdown();

}  // namespace kalvor::engine
