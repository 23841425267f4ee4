#include "ui/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "ui/console_font.h"

namespace kalvor::ui::detail {
namespace {

// What a signal does while the screen runs.
enum class Catch {
  kRequest,  // noted, and acted on between keys
  kGiveBack  // the terminal is given back in the handler, then the signal ends the program
};

struct CaughtSignal {
  int number;
  Catch how;
};

// Every signal whose default action ends the program, and the resize signal.
// The real-time signals, whose numbers are known only at run time, are given
// back like the last group. SIGTSTP, SIGTTIN and SIGTTOU stop the program
// rather than end it: the screen gives the terminal back around a stop by
// SIGTSTP and takes it again on resuming, and the other two only reach a
// program in the background, which must leave the terminal alone.
constexpr CaughtSignal kCaught[] = {
    // Asking the program to end, in order, as Alt-X does.
    {SIGHUP, Catch::kRequest},
    {SIGINT, Catch::kRequest},
    {SIGTERM, Catch::kRequest},
    // Not an end: the screen is drawn again at the new size, or given back
    // for a stop and taken again.
    {SIGWINCH, Catch::kRequest},
    {SIGTSTP, Catch::kRequest},
    // Faults, and signals nobody asked for: the program cannot go on.
    {SIGQUIT, Catch::kGiveBack},
    {SIGILL, Catch::kGiveBack},
    {SIGTRAP, Catch::kGiveBack},
    {SIGABRT, Catch::kGiveBack},
    {SIGBUS, Catch::kGiveBack},
    {SIGFPE, Catch::kGiveBack},
    {SIGUSR1, Catch::kGiveBack},
    {SIGSEGV, Catch::kGiveBack},
    {SIGUSR2, Catch::kGiveBack},
    {SIGPIPE, Catch::kGiveBack},
    {SIGALRM, Catch::kGiveBack},
#ifdef SIGSTKFLT
    {SIGSTKFLT, Catch::kGiveBack},
#endif
    {SIGXCPU, Catch::kGiveBack},
    {SIGXFSZ, Catch::kGiveBack},
    {SIGVTALRM, Catch::kGiveBack},
    {SIGPROF, Catch::kGiveBack},
    {SIGIO, Catch::kGiveBack},
#ifdef SIGPWR
    {SIGPWR, Catch::kGiveBack},
#endif
    {SIGSYS, Catch::kGiveBack},
};

// How each signal was handled before the screen took it over.
struct sigaction g_before[NSIG];
bool g_recorded[NSIG];

constexpr std::size_t kMaxStrings = 8;
const char* g_strings[kMaxStrings];
std::size_t g_stringCount = 0;
termios g_modes{};
bool g_haveModes = false;
volatile sig_atomic_t g_armed = 0;

// How long the handler may spend giving the terminal back: a terminal that
// stopped reading gets what fits in that time and no more.
constexpr long kGiveBackMs = 200;
// How long a request to end may wait to be acted on between keys. The program
// waits in nothing else for long, but a write to a terminal that stopped
// reading never returns: then the request ends the program from the handler.
constexpr long kRequestGraceMs = 400;

void (*g_onRequest)(int) = nullptr;
// The request to end that the program is acting on; it stays set until the
// program has ended.
volatile sig_atomic_t g_ending = 0;

// A stack of its own for the handlers, so that a fault of an exhausted stack
// still gives the terminal back.
alignas(16) char g_handlerStack[1 << 16];
stack_t g_stackBefore{};
bool g_stackInstalled = false;

long MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Writes what the terminal takes before `deadlineMs` and skips the rest.
void WriteBounded(const char* text, long deadlineMs) {
  std::size_t length = std::strlen(text);
  while (length > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, text, length);
    if (n > 0) {
      text += n;
      length -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const long left = deadlineMs - MonotonicMs();
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || left <= 0) return;
    pollfd terminal{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&terminal, 1, static_cast<int>(left)) <= 0) return;
  }
}

// The give-back strings, without waiting on a terminal that does not read:
// the terminal is made non-blocking for the while, and made blocking again,
// since the shell shares it.
void WriteGiveBack() {
  const long deadline = MonotonicMs() + kGiveBackMs;
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  for (std::size_t i = 0; i < g_stringCount; ++i) WriteBounded(g_strings[i], deadline);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags);
}

void SetRequestTimer(long ms) {
  itimerval timer{};
  timer.it_value.tv_sec = ms / 1000;
  timer.it_value.tv_usec = (ms % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

void OnRequest(int number) {
  const int savedErrno = errno;
  if (number != SIGWINCH && number != SIGTSTP && g_ending == 0) {
    g_ending = number;
    SetRequestTimer(kRequestGraceMs);
  }
  if (g_onRequest != nullptr) g_onRequest(number);
  errno = savedErrno;
}

bool IsFunction(const struct sigaction& action) {
  if ((action.sa_flags & SA_SIGINFO) != 0) return action.sa_sigaction != nullptr;
  return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// Only calls that are safe in a signal handler.
void GiveBackAndEnd(int signal, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  // The timer of a request to end that was not acted on in time ends the
  // program by that request's signal.
  const int number = signal == SIGALRM && g_ending != 0 ? static_cast<int>(g_ending) : signal;
  if (g_armed != 0) {
    WriteGiveBack();
    // At once: draining the output first would wait on the terminal.
    if (g_haveModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_modes);
  }
  RestoreConsoleFont();
  const struct sigaction& before = g_before[number];
  sigaction(number, &before, nullptr);
  if (IsFunction(before) && number == signal) {
    if ((before.sa_flags & SA_SIGINFO) != 0) {
      before.sa_sigaction(number, info, context);
    } else {
      before.sa_handler(number);
    }
  } else {
    // The default action, at once. A fault that returns from here would
    // come again, now with the default action.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    raise(number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
  }
  errno = savedErrno;
}

void Take(int number, Catch how) {
  if (number <= 0 || number >= NSIG || !g_recorded[number]) return;
  if ((g_before[number].sa_flags & SA_SIGINFO) == 0 && g_before[number].sa_handler == SIG_IGN) {
    return;
  }
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  if (how == Catch::kRequest) {
    action.sa_handler = OnRequest;
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns at once
  } else {
    action.sa_sigaction = GiveBackAndEnd;
    // Nothing else interrupts the giving back.
    sigfillset(&action.sa_mask);
    // SA_RESETHAND is the top bit: negative as an int.
    action.sa_flags = static_cast<int>(SA_SIGINFO | SA_RESETHAND | SA_ONSTACK);
  }
  sigaction(number, &action, nullptr);
}

}  // namespace

void CatchSignals(void (*onRequest)(int)) {
  g_onRequest = onRequest;
  g_ending = 0;
  for (int number = 1; number < NSIG; ++number) {
    g_recorded[number] = sigaction(number, nullptr, &g_before[number]) == 0;
  }
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t ours{};
    ours.ss_sp = g_handlerStack;
    ours.ss_size = sizeof g_handlerStack;
    g_stackBefore = current;
    g_stackInstalled = sigaltstack(&ours, nullptr) == 0;
  }
  for (const CaughtSignal& caught : kCaught) Take(caught.number, caught.how);
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) Take(number, Catch::kGiveBack);
}

void SetGiveBack(std::span<const char* const> strings, const termios* modes) {
  g_armed = 0;
  g_stringCount = 0;
  for (const char* text : strings) {
    if (text != nullptr && g_stringCount < kMaxStrings) g_strings[g_stringCount++] = text;
  }
  g_haveModes = modes != nullptr;
  if (modes != nullptr) g_modes = *modes;
  g_armed = 1;
}

void ReleaseSignals() {
  // The screen has been given back: whatever ends the program now, a timer
  // left running must not.
  if (g_ending != 0) SetRequestTimer(0);
  for (int number = 1; number < NSIG; ++number) {
    if (g_recorded[number]) sigaction(number, &g_before[number], nullptr);
    g_recorded[number] = false;
  }
  g_armed = 0;
  if (g_stackInstalled) {
    sigaltstack(&g_stackBefore, nullptr);
    g_stackInstalled = false;
  }
}

void StopAsAsked() {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace kalvor::ui::detail
