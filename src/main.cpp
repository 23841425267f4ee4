// Kalvor: a full-screen unit converter for the terminal; with arguments, a
// converter for the command line.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "shell/program.h"
#include "ui/screen.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    // The command line never starts the screen.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return kalvor::cli::RunCommandLine(arguments,
                                       {stdin, stdout, stderr, kalvor::cli::CharsetOfLocale()});
  }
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
