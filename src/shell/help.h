// The help window: built at start-up, shown on request from anywhere.
#pragma once

namespace kalvor::shell {

// Class item k of the class menu has help topic k + this.
inline constexpr int kClassHelpOffset = 18;

// False when the window cannot be built.
bool BuildHelpWindow();
void DestroyHelpWindow();

// Shows topic `topic` until the user closes it; Alt-X there ends the program.
void ShowHelp(int topic);

}  // namespace kalvor::shell
