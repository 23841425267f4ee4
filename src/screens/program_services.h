// The way out of the program from any screen.
#pragma once

#include <exception>

namespace kalvor::engine {

// Thrown by Shutdown; the program's entry catches it and ends the program.
struct ShutdownRequest : std::exception {
  const char* what() const noexcept override { return "shutdown"; }
};
// Ends the program: every window on the way out is destroyed as the stack
// unwinds. Never returns.
[[noreturn]] void Shutdown();

}  // namespace kalvor::engine
