// Starts the screen and ends it again, then prints the numbers of the signals
// now handled otherwise than before: once the screen has ended, none should
// be. Exits 0 when none is.
#include <signal.h>

#include <cstdio>
#include <string>

#include "ui/screen.h"

namespace {

// The handler a signal runs, or SIG_DFL / SIG_IGN.
void* HandlerOf(int number, bool& known) {
  struct sigaction action {};
  known = sigaction(number, nullptr, &action) == 0;
  return (action.sa_flags & SA_SIGINFO) != 0 ? reinterpret_cast<void*>(action.sa_sigaction)
                                             : reinterpret_cast<void*>(action.sa_handler);
}

}  // namespace

int main() {
  void* before[NSIG] = {};
  bool known[NSIG] = {};
  for (int number = 1; number < NSIG; ++number) before[number] = HandlerOf(number, known[number]);

  kalvor::ui::Screen screen;
  if (kalvor::ui::StartScreen(screen, 1, 1) != kalvor::ui::StartResult::kStarted) {
    std::puts("no screen");
    return 2;
  }
  kalvor::ui::EndScreen();

  std::string changed;
  for (int number = 1; number < NSIG; ++number) {
    bool now = false;
    if (HandlerOf(number, now) != before[number] || now != known[number]) {
      changed += " " + std::to_string(number);
    }
  }
  std::printf("changed:%s.\n", changed.c_str());
  return changed.empty() ? 0 : 1;
}
