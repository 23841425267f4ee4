// The program from start-up to shutdown.
#pragma once

namespace kalvor::shell {

// Starts the program, runs the class menu until the user leaves, shuts down.
// Returns the exit status.
int RunProgram();

}  // namespace kalvor::shell
