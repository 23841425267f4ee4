// The help window: built at start-up, shown on request from anywhere.
#pragma once

#include "ui/help_topic.h"

namespace kalvor::shell {

// False when the window cannot be built.
bool BuildHelpWindow();
void DestroyHelpWindow();

// Shows topic `topic` until the user closes it; Alt-X there ends the program.
void ShowHelp(ui::HelpTopic topic);

}  // namespace kalvor::shell
