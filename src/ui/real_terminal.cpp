// The real terminal: output through the presenter, keys decoded from the
// terminal's bytes, its size and resizes, and the signals that end the
// program.
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ui/console_font.h"
#include "ui/key_decoder.h"
#include "ui/presenter.h"
#include "ui/screen.h"
#include "ui/signals.h"
#include "ui/terminal_side.h"
#include "ui/text_wrap.h"

namespace kalvor::ui {
namespace {

// Short, so that Esc answers at once; long enough for a terminal's key
// sequences to arrive whole.
constexpr int kEscapeDelayMs = 25;
// How long the rest of a sequence begun past its Esc (a mouse report, a
// cursor key) may take, as when a network splits it; what comes later goes
// as the rest of a sequence that is no key.
constexpr int kSequenceDelayMs = 300;
// The largest screen the program draws. A larger terminal shows it in its
// top left corner: what curses keeps of the screen stays a few megabytes,
// however large the terminal says it is.
constexpr int kMaxCols = 500;
constexpr int kMaxRows = 200;
// How often a blocked read looks at the signal flags, in case a signal came
// between the look and the read.
constexpr int kPollMs = 250;

// Set by the signal handler, read by the terminal between keys.
volatile sig_atomic_t g_termination = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_stopAsked = 0;

// What EndScreen needs to give the terminal back, from wherever the program
// ends (the terminate handler and main's catchers hold no object): whether
// the screen runs, and the terminal's modes as they were found.
struct GiveBackState {
  bool started = false;
  termios originalModes{};
  bool haveOriginalModes = false;
};

GiveBackState g_state;

void OnSignal(int number) {
  if (number == SIGWINCH) {
    g_resized = 1;
  } else if (number == SIGTSTP) {
    g_stopAsked = 1;
  } else {
    g_termination = number;
  }
}

// LINES and COLUMNS as the user set them. While the screen runs they hold
// the size curses is to keep instead: curses takes them over the terminal's
// size, also when it looks again by itself (after it left the screen for a
// while), and so never keeps more than the program draws. Global: EndScreen
// puts the user's back.
struct UserSize {
  bool replaced = false;
  std::optional<std::string> userColumns;
  std::optional<std::string> userLines;
};
UserSize g_userSize;

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void TellCursesSize(int cols, int rows) {
  if (!g_userSize.replaced) {
    g_userSize = {true, Variable("COLUMNS"), Variable("LINES")};
  }
  setenv("COLUMNS", std::to_string(cols).c_str(), 1);
  setenv("LINES", std::to_string(rows).c_str(), 1);
}

void RestoreUserSize() {
  if (!g_userSize.replaced) return;
  const std::pair<const char*, const std::optional<std::string>&> variables[] = {
      {"COLUMNS", g_userSize.userColumns}, {"LINES", g_userSize.userLines}};
  for (const auto& [name, value] : variables) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  g_userSize = {};
}

// A positive number the user set in the environment; 0 when there is none.
int UserNumber(const char* name) {
  const std::optional<std::string> text =
      g_userSize.replaced
          ? (std::strcmp(name, "LINES") == 0 ? g_userSize.userLines : g_userSize.userColumns)
          : Variable(name);
  if (!text) return 0;
  char* end = nullptr;
  const long value = std::strtol(text->c_str(), &end, 10);
  return end != text->c_str() && *end == '\0' && value > 0 && value < 100000
             ? static_cast<int>(value)
             : 0;
}

void CheckTermination() {
  if (g_termination != 0) {
    const int number = g_termination;
    g_termination = 0;
    throw TerminationSignal(number);
  }
}

// The terminal's size as the system knows it. Where the kernel knows none
// (0x0, as on a serial line) it is the LINES and COLUMNS the user set, or
// else 0x0 itself, which is too small like any size below the smallest.
bool TerminalSize(int& cols, int& rows) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return false;
  cols = size.ws_col;
  rows = size.ws_row;
  if (cols == 0 || rows == 0) {
    cols = UserNumber("COLUMNS");
    rows = UserNumber("LINES");
  }
  return true;
}

// The message shown instead of the windows while the terminal is too small.
void ShowTooSmall(int cols, int rows, int needCols, int needRows) {
  detail::ShowNotice(WrapText(TooSmallNotice(cols, rows, needCols, needRows), std::max(cols, 10)));
}

enum class Arrival { kBytes, kNothing, kSignal };

// A stop asked for (Ctrl-Z): the terminal is given back, the program stops,
// and when it continues it takes the screen again; true then, when the
// screen is to be drawn whole.
bool CheckStop() {
  if (g_stopAsked == 0) return false;
  g_stopAsked = 0;
  detail::LeaveScreen();
  detail::StopAsAsked();
  detail::TakeScreenBack();
  return true;
}

class RealTerminal final : public TerminalSide {
 public:
  // Takes the terminal for `screen`: keys are decoded as the terminal's
  // description says, and a terminal smaller than `minCols` x `minRows`
  // shows why it cannot be used until it grows.
  void Start(Screen& screen, int minCols, int minRows, bool utf8, bool controlling) {
    minCols_ = minCols;
    minRows_ = minRows;
    controlling_ = controlling;
    decoder_.emplace(detail::DescribedKeys(), utf8);
    screen.Attach(this);
  }
  void Stop() {
    if (Screen* screen = AttachedScreen()) screen->Attach(nullptr);
    decoder_.reset();
  }

  std::optional<KeyEvent> NextKey(int timeoutMs) override {
    KeyEvent key;
    if (ReadTerminalKey(key, timeoutMs)) return key;
    return std::nullopt;
  }
  void CheckTermination() override { kalvor::ui::CheckTermination(); }
  void Present(const CellGrid& screen, const ScreenLook& look) override {
    detail::Present(screen, look);
  }
  void SetCursorLook(CursorLook look) override { detail::ShowCursor(look); }
  void Beep() override { detail::Bell(); }
  void WriteLineOutside(std::string_view line) override { detail::WriteOutside(line); }

  // While the terminal is too small for the screen, shows why and takes no
  // keys but Alt-X; returns whether the user asked to leave.
  bool WaitWhileTooSmall();
  // Takes the terminal's size, at most the largest the program draws.
  void TakeSize(int cols, int rows);

 private:
  [[noreturn]] void TerminalGone();
  Arrival ReadInput(int timeoutMs);
  std::optional<KeyEvent> NextTerminalKey(int timeoutMs);
  bool ReadTerminalKey(KeyEvent& out, int timeoutMs);
  bool CheckResize();
  void Refresh() {
    if (Screen* screen = AttachedScreen()) screen->Refresh();
  }

  int minCols_ = 80;
  int minRows_ = 25;
  // The program reads the terminal itself, through the decoder.
  std::optional<KeyDecoder> decoder_;
  // Whether the terminal is the program's controlling terminal, whose hangup
  // sends SIGHUP.
  bool controlling_ = false;
};

// The terminal is gone for good. When it hung up, reading finds that a moment
// before the hangup's SIGHUP arrives: wait a little for it, so that a hangup
// ends the program by SIGHUP as a hangup does, whichever came first.
void RealTerminal::TerminalGone() {
  if (controlling_) {
    for (int i = 0; i < 20 && g_termination == 0; ++i) {
      const timespec pause{0, 10'000'000};
      nanosleep(&pause, nullptr);
    }
  }
  CheckTermination();
  throw TerminalLost();
}

// Waits at most `timeoutMs` for bytes from the terminal and hands them to the
// decoder. A read that fails or finds the end means the terminal is gone:
// nothing will ever come from it again.
Arrival RealTerminal::ReadInput(int timeoutMs) {
  pollfd terminal{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&terminal, 1, timeoutMs);
  if (ready == 0) return Arrival::kNothing;
  if (ready < 0) {
    if (errno == EINTR || errno == EAGAIN) return Arrival::kSignal;
    TerminalGone();
  }
  char bytes[4096];
  const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
  if (n > 0) {
    decoder_->Feed(std::string_view(bytes, static_cast<std::size_t>(n)));
    return Arrival::kBytes;
  }
  if (n < 0 && errno == EINTR) return Arrival::kSignal;
  if (n < 0 && errno == EAGAIN) return Arrival::kNothing;
  TerminalGone();
}

// The next key from the terminal, waiting at most `timeoutMs` for it; nothing
// when none came or a signal cut the wait short.
std::optional<KeyEvent> RealTerminal::NextTerminalKey(int timeoutMs) {
  KeyDecoder& decoder = *decoder_;
  // Bounded, so that a terminal sending bytes that make no key without end
  // still lets the signal flags be looked at.
  for (int reads = 0; reads < 64; ++reads) {
    if (const auto key = decoder.Next()) return key;
    // Bytes that may start a longer sequence wait for the rest as long as a
    // terminal takes to send it: Esc answers at once. A sequence begun past
    // its Esc waits longer, and so does the rest of one a pause cut short.
    const bool holding = decoder.Holding();
    const bool begun = decoder.SequenceBegun();
    int wait = timeoutMs;
    if (holding) {
      wait = begun ? kSequenceDelayMs : kEscapeDelayMs;
    } else if (begun) {
      wait = std::min(timeoutMs, kSequenceDelayMs);
    }
    switch (ReadInput(wait)) {
      case Arrival::kBytes:
        continue;
      case Arrival::kNothing:
        if (holding) return decoder.Next(true);
        if (begun && wait == kSequenceDelayMs) decoder.ForgetCutSequence();
        return std::nullopt;
      case Arrival::kSignal:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// Reads one key from the terminal, waiting at most `timeoutMs` (-1: for ever).
bool RealTerminal::ReadTerminalKey(KeyEvent& out, int timeoutMs) {
  for (;;) {
    CheckTermination();
    if (CheckStop()) Refresh();
    // Alt-X, taken while the terminal was too small, is pushed to the
    // screen's keys: it leaves at once.
    if (CheckResize()) return false;
    const int wait = timeoutMs < 0 ? kPollMs : std::min(timeoutMs, kPollMs);
    if (const auto key = NextTerminalKey(wait)) {
      out = *key;
      return true;
    }
    if (timeoutMs >= 0) {
      timeoutMs -= wait;
      if (timeoutMs <= 0) return false;
    }
  }
}

bool RealTerminal::WaitWhileTooSmall() {
  const int needCols = minCols_;
  const int needRows = minRows_;
  int cols = 0;
  int rows = 0;
  if (!TerminalSize(cols, rows)) return false;
  if (cols >= needCols && rows >= needRows) return false;
  ShowTooSmall(cols, rows, needCols, needRows);
  for (;;) {
    CheckTermination();
    if (CheckStop()) ShowTooSmall(cols, rows, needCols, needRows);
    if (g_resized) {
      g_resized = 0;
      if (TerminalSize(cols, rows)) {
        if (cols >= needCols && rows >= needRows) break;
        ShowTooSmall(cols, rows, needCols, needRows);
      }
    }
    const auto key = NextTerminalKey(kPollMs);
    if (key && key->code == key::kAltX) {
      if (Screen* screen = AttachedScreen()) screen->PushKey(*key);
      return true;
    }
  }
  return false;
}

void RealTerminal::TakeSize(int cols, int rows) {
  cols = std::min(cols, kMaxCols);
  rows = std::min(rows, kMaxRows);
  TellCursesSize(cols, rows);
  detail::ResizeTerminal(cols, rows);
  decoder_->SetScreenSize(cols, rows);
  if (Screen* screen = AttachedScreen()) screen->Resized(cols, rows);
}

// Takes a new size of the terminal; true when the user asked to leave while
// it was too small.
bool RealTerminal::CheckResize() {
  if (!g_resized || !g_state.started) return false;
  g_resized = 0;
  int cols = 0;
  int rows = 0;
  if (!TerminalSize(cols, rows)) return false;
  if (cols < minCols_ || rows < minRows_) {
    if (WaitWhileTooSmall()) {
      // Alt-X is queued; draw nothing more into a terminal that is too small.
      return true;
    }
    if (!TerminalSize(cols, rows)) return false;
  }
  // The smallest size is the same wherever the program started: the windows
  // follow the terminal, larger or smaller, and are all drawn again.
  TakeSize(cols, rows);
  detail::RedrawAll();
  Refresh();
  return false;
}

// The one real terminal: the restore path (EndScreen) reaches it, to take it
// from the screen it served.
RealTerminal g_terminal;

}  // namespace

StartResult StartScreen(Screen& screen, int minCols, int minRows) {
  if (g_state.started) return StartResult::kStarted;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return StartResult::kNoTerminal;
  if (tcgetattr(STDIN_FILENO, &g_state.originalModes) == 0) g_state.haveOriginalModes = true;
  const bool controlling = tcgetsid(STDIN_FILENO) == getsid(0);
  // Only the character type follows the user's locale: number texts must not.
  std::setlocale(LC_CTYPE, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // Taken before curses starts, so curses leaves SIGINT, SIGTERM and SIGWINCH
  // to the program.
  detail::CatchSignals(OnSignal);
  if (int cols = 0, rows = 0; TerminalSize(cols, rows) && cols > 0 && rows > 0) {
    TellCursesSize(std::min(cols, kMaxCols), std::min(rows, kMaxRows));
  }
  if (const StartResult opened = detail::OpenTerminal(utf8); opened != StartResult::kStarted) {
    RestoreUserSize();
    detail::ReleaseSignals();
    return opened;
  }
  g_state.started = true;
  g_terminal.Start(screen, minCols, minRows, utf8, controlling);
  // What gives the terminal back from a signal handler, where the presenter
  // cannot be called: every mode the screen set, turned off as EndScreen does.
  detail::SetGiveBack(detail::GiveBackStrings(),
                      g_state.haveOriginalModes ? &g_state.originalModes : nullptr);

  if (g_terminal.WaitWhileTooSmall()) {
    EndScreen();
    return StartResult::kLeft;
  }
  int cols = detail::TerminalCols();
  int rows = detail::TerminalRows();
  if (!TerminalSize(cols, rows)) {
    cols = detail::TerminalCols();
    rows = detail::TerminalRows();
  }
  g_terminal.TakeSize(cols, rows);
  detail::RedrawAll();
  return StartResult::kStarted;
}

void EndScreen() {
  if (!g_state.started) return;
  g_state.started = false;
  detail::CloseTerminal();
  if (g_state.haveOriginalModes) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_state.originalModes);
  RestoreUserSize();
  RestoreConsoleFont();
  detail::ReleaseSignals();
  g_terminal.Stop();
}

}  // namespace kalvor::ui
