// Kalvor: a full-screen unit converter for the terminal.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "shell/program.h"
#include "ui/screen.h"

int main() {
  std::set_terminate([] {
    kalvor::ui::EndScreen();
    std::abort();
  });
  try {
    return kalvor::shell::RunProgram();
  } catch (const kalvor::ui::TerminationSignal& signal) {
    // Give the terminal back, then end the way the signal asked.
    kalvor::ui::EndScreen();
    std::signal(signal.signal, SIG_DFL);
    std::raise(signal.signal);
    return 128 + signal.signal;
  } catch (const std::exception& error) {
    kalvor::ui::EndScreen();
    std::fprintf(stderr, "kalvor: %s\n", error.what());
    return 1;
  }
}
