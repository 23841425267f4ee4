// The help window: built at start-up, shown on request from anywhere.
#pragma once

#include <memory>

#include "core/help_topic.h"
#include "ui/help_window.h"

namespace kalvor::shell {

// The help window over the program's topics, on `screen`; one that is not
// Ok() could not be built.
std::unique_ptr<ui::HelpWindow> BuildHelpWindow(ui::Screen& screen);

// Shows topic `topic` in `window` until the user closes it; Alt-X there ends
// the program.
void ShowHelp(ui::HelpWindow& window, ui::HelpTopic topic);

}  // namespace kalvor::shell
