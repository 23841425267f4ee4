#include "ui/screen.h"

#include <langinfo.h>
#include <ncursesw/panel.h>
#include <ncursesw/term.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "ui/console_font.h"
#include "ui/curses_paint.h"

namespace kalvor::ui {
namespace {

// Short, so that Esc answers at once; long enough for a terminal's key
// sequences to arrive whole.
constexpr int kEscapeDelayMs = 25;
// How often a blocked read looks at the signal flags, in case a signal came
// between the look and the read.
constexpr int kPollMs = 250;

volatile sig_atomic_t g_termination = 0;
volatile sig_atomic_t g_resized = 0;

struct ScreenState {
  bool started = false;
  bool brightBackground = false;
  int cols = 0;
  int rows = 0;
  int minCols = 80;
  int minRows = 25;
  WINDOW* input = nullptr;  // a pad: reading from it never repaints the screen
  std::deque<KeyEvent> pending;
  int lookahead = ERR;  // a byte read after Esc that was not part of a key
  struct HotRegion {
    int row;
    int firstCol;
    int lastCol;
    KeyCode key;
  };
  std::vector<HotRegion> hotRegions;
  struct sigaction oldActions[4]{};
  termios originalModes{};
  bool haveOriginalModes = false;
  bool cursorHidden = false;
};

ScreenState g_state;

constexpr int kSignals[4] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH};

void OnSignal(int number) {
  if (number == SIGWINCH) {
    g_resized = 1;
  } else {
    g_termination = number;
  }
}

void InstallSignalHandlers() {
  for (int i = 0; i < 4; ++i) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns at once
    sigaction(kSignals[i], &action, &g_state.oldActions[i]);
  }
}

void RestoreSignalHandlers() {
  for (int i = 0; i < 4; ++i) sigaction(kSignals[i], &g_state.oldActions[i], nullptr);
}

// What puts the terminal back after a fatal signal: looked up while all is
// well, so that the handler only needs system calls safe to make there.
struct FatalRestore {
  const char* strings[4] = {};  // attributes off, mouse off, normal screen, cursor visible
};
FatalRestore g_fatal;

void WriteString(const char* text) {
  if (text == nullptr) return;
  std::size_t length = std::strlen(text);
  while (length > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<std::size_t>(n);
  }
}

void OnFatalSignal(int number) {
  if (g_state.started) {
    for (const char* text : g_fatal.strings) WriteString(text);
    if (g_state.haveOriginalModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_state.originalModes);
  }
  RestoreConsoleFont();
  signal(number, SIG_DFL);
  raise(number);
}

// Signals whose default is to end the program, other than those that end it
// in order (SIGINT, SIGTERM, SIGHUP). Under the sanitizers their own handlers
// report the faults instead.
void InstallFatalSignalHandlers() {
#if !defined(__SANITIZE_ADDRESS__)
  static constexpr int kFatal[] = {SIGSEGV, SIGBUS,    SIGFPE,  SIGILL,  SIGABRT,
                                   SIGQUIT, SIGTRAP,   SIGSYS,  SIGUSR1, SIGUSR2,
                                   SIGALRM, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGPROF};
  for (const int number : kFatal) {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(number, &action, nullptr);
  }
#endif
}

void CheckTermination() {
  if (g_termination != 0) {
    const int number = g_termination;
    g_termination = 0;
    throw TerminationSignal(number);
  }
}

bool TerminalSize(int& cols, int& rows) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return false;
  }
  cols = size.ws_col;
  rows = size.ws_row;
  return true;
}

void WriteRaw(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The message shown instead of the windows while the terminal is too small,
// written past curses, which would otherwise draw a screen that does not fit.
void ShowTooSmall(int cols, int rows, int needCols, int needRows) {
  fflush(stdout);
  if (clear_screen != nullptr) putp(clear_screen);
  fflush(stdout);
  char text[256];
  std::snprintf(text, sizeof text,
                "Kalvor needs a terminal of at least %d columns and %d rows; this one has %d "
                "columns and %d rows. Enlarge the terminal to go on, or press Alt-X to leave.",
                needCols, needRows, cols, rows);
  // Word-wrap to the width there is.
  std::string out;
  std::string_view rest(text);
  const std::size_t width = static_cast<std::size_t>(std::max(cols, 10));
  while (!rest.empty()) {
    std::size_t take = std::min(width, rest.size());
    if (take < rest.size()) {
      const std::size_t blank = rest.substr(0, take + 1).rfind(' ');
      if (blank != std::string_view::npos && blank > 0) take = blank;
    }
    out.append(rest.substr(0, take));
    out.append("\r\n");
    rest.remove_prefix(take);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  WriteRaw(out);
}

int ReadByte(int timeoutMs) {
  if (g_state.lookahead != ERR) {
    const int ch = g_state.lookahead;
    g_state.lookahead = ERR;
    return ch;
  }
  wtimeout(g_state.input, timeoutMs);
  return wgetch(g_state.input);
}

KeyEvent MouseEvent() {
  MEVENT event{};
  if (getmouse(&event) != OK) return {};
  KeyEvent key{key::kMouse, event.y + 1, event.x + 1, MouseButton::kNone};
  if (event.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED)) {
    key.button = MouseButton::kLeft;
  } else if (event.bstate & (BUTTON3_PRESSED | BUTTON3_CLICKED)) {
    key.button = MouseButton::kRight;
  } else if (event.bstate & BUTTON4_PRESSED) {
    key.button = MouseButton::kWheelUp;
#ifdef BUTTON5_PRESSED
  } else if (event.bstate & BUTTON5_PRESSED) {
    key.button = MouseButton::kWheelDown;
#endif
  } else {
    return {};  // releases and motion are not events of the program
  }
  return key;
}

// Turns what curses read into the program's key; kNone for input to ignore.
KeyEvent Decode(int ch) {
  switch (ch) {
    case '\r':
    case '\n':
    case KEY_ENTER:
      return {key::kEnter};
    case KEY_BACKSPACE:
    case 0x7F:
    case 0x08:
      return {key::kBackspace};
    case '\t':
      return {key::kTab};
    case KEY_UP:
      return {key::kUp};
    case KEY_DOWN:
      return {key::kDown};
    case KEY_LEFT:
      return {key::kLeft};
    case KEY_RIGHT:
      return {key::kRight};
    case KEY_PPAGE:
      return {key::kPageUp};
    case KEY_NPAGE:
      return {key::kPageDown};
    case KEY_HOME:
    case KEY_A1:
      return {key::kHome};
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return {key::kEnd};
    case KEY_DC:
      return {key::kDelete};
    case KEY_IC:
      return {key::kInsert};
    case KEY_MOUSE:
      return MouseEvent();
    default:
      break;
  }
  if (ch == KEY_F(1)) return {key::kF1};
  if (ch == KEY_F(2)) return {key::kF2};
  if (ch == KEY_F(3)) return {key::kF3};
  if (ch == 0x1B) {
    // Alt with a key arrives as Esc followed at once by the key.
    const int next = ReadByte(0);
    if (next == ERR) return {key::kEsc};
    if (next == '[' || next == 'O') {
      // A key sequence this terminal's description does not know: drop it
      // whole rather than read it as Esc and stray characters.
      for (int i = 0; i < 16; ++i) {
        const int byte = ReadByte(0);
        if (byte == ERR ||
            (byte >= 0x40 && byte <= 0x7E && !(next == '[' && i == 0 && byte == '['))) {
          break;
        }
      }
      return {};
    }
    if (next < 0x80 && std::isalpha(next)) return {AltLetter(static_cast<char>(next))};
    g_state.lookahead = next;
    return {key::kEsc};
  }
  if (ch >= 0x20 && ch < 0x7F) return {ch};
  return {};
}

void CheckResize();

// Reads one key from the terminal, waiting at most `timeoutMs` (-1: for ever).
bool ReadTerminalKey(KeyEvent& out, int timeoutMs) {
  for (;;) {
    CheckTermination();
    CheckResize();
    const int wait = timeoutMs < 0 ? kPollMs : std::min(timeoutMs, kPollMs);
    const int ch = ReadByte(wait);
    if (ch == ERR) {
      if (timeoutMs >= 0 && (timeoutMs -= wait) <= 0) return false;
      continue;
    }
    if (ch == KEY_RESIZE) continue;
    const KeyEvent key = Decode(ch);
    if (key.code == key::kNone) continue;
    out = key;
    return true;
  }
}

bool BigEnough(int cols, int rows) {
  return cols >= std::max(g_state.cols, g_state.minCols) &&
         rows >= std::max(g_state.rows, g_state.minRows);
}

// While the terminal is too small for the screen, shows why and takes no keys
// but Alt-X; returns whether the user asked to leave.
bool WaitWhileTooSmall(int needCols, int needRows) {
  int cols = 0;
  int rows = 0;
  if (!TerminalSize(cols, rows)) return false;
  if (cols >= needCols && rows >= needRows) return false;
  ShowTooSmall(cols, rows, needCols, needRows);
  for (;;) {
    CheckTermination();
    if (g_resized) {
      g_resized = 0;
      if (TerminalSize(cols, rows)) {
        if (cols >= needCols && rows >= needRows) break;
        ShowTooSmall(cols, rows, needCols, needRows);
      }
    }
    const int ch = ReadByte(kPollMs);
    if (ch != ERR && ch != KEY_RESIZE && Decode(ch).code == key::kAltX) {
      g_state.pending.push_back({key::kAltX});
      return true;
    }
  }
  return false;
}

void CheckResize() {
  if (!g_resized || !g_state.started) return;
  g_resized = 0;
  int cols = 0;
  int rows = 0;
  if (!TerminalSize(cols, rows)) return;
  if (!BigEnough(cols, rows)) {
    if (WaitWhileTooSmall(std::max(g_state.cols, g_state.minCols),
                          std::max(g_state.rows, g_state.minRows))) {
      // Alt-X is queued; draw nothing more into a terminal that is too small.
      return;
    }
  }
  // The windows keep the size the screen was started with; repaint them all.
  clearok(curscr, TRUE);
  Refresh();
}

}  // namespace

bool StartScreen(int minCols, int minRows) {
  if (g_state.started) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  g_state.minCols = minCols;
  g_state.minRows = minRows;
  if (tcgetattr(STDIN_FILENO, &g_state.originalModes) == 0) g_state.haveOriginalModes = true;
  // Only the character type follows the user's locale: number texts must not.
  std::setlocale(LC_CTYPE, "");
  detail::SetUtf8Terminal(std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0);
  // Installed before curses starts, so curses leaves SIGWINCH to the program.
  InstallSignalHandlers();
  set_escdelay(kEscapeDelayMs);
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    RestoreSignalHandlers();
    return false;
  }
  g_state.started = true;
  // Until curses has once left and come back, it flushes its output at every
  // cursor move: the first screen would go out in dozens of writes.
  endwin();
  doupdate();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  g_state.input = newpad(1, 1);
  keypad(g_state.input, TRUE);
  meta(g_state.input, TRUE);
  detail::InitColours();
  mousemask(BUTTON1_PRESSED | BUTTON3_PRESSED | BUTTON4_PRESSED
#ifdef BUTTON5_PRESSED
                | BUTTON5_PRESSED
#endif
            ,
            nullptr);
  mouseinterval(0);
  g_fatal.strings[0] = exit_attribute_mode;
  g_fatal.strings[1] = key_mouse != nullptr ? "\033[?1000l\033[?1006l" : nullptr;
  g_fatal.strings[2] = exit_ca_mode;
  // After the normal screen: see EndScreen.
  g_fatal.strings[3] = cursor_normal;
  InstallFatalSignalHandlers();

  g_state.cols = 0;
  g_state.rows = 0;
  if (WaitWhileTooSmall(minCols, minRows)) {
    EndScreen();
    return false;
  }
  int cols = COLS;
  int rows = LINES;
  if (TerminalSize(cols, rows) && (cols != COLS || rows != LINES)) resizeterm(rows, cols);
  g_state.cols = COLS;
  g_state.rows = LINES;
  clearok(curscr, TRUE);
  return true;
}

void EndScreen() {
  if (!g_state.started) return;
  g_state.started = false;
  // Leave the screen blank in the terminal's own colours, cursor at the top.
  curs_set(1);
  werase(stdscr);
  wnoutrefresh(stdscr);
  if (g_state.input != nullptr) {
    delwin(g_state.input);
    g_state.input = nullptr;
  }
  doupdate();
  mousemask(0, nullptr);
  endwin();
  // A terminal without an alternate screen is left cleared, cursor home.
  if (exit_ca_mode == nullptr && clear_screen != nullptr) putp(clear_screen);
  // Curses saves and restores the cursor around scrolling a region, while the
  // cursor is hidden; a terminal whose saved cursor holds its visibility, and
  // shares it with the normal screen's, brings back a hidden cursor when the
  // normal screen returns. Show it again there.
  if (cursor_normal != nullptr) putp(cursor_normal);
  fflush(stdout);
  if (g_state.haveOriginalModes) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_state.originalModes);
  RestoreConsoleFont();
  RestoreSignalHandlers();
  g_state.pending.clear();
  g_state.hotRegions.clear();
  g_state.lookahead = ERR;
}

bool ScreenStarted() {
  return g_state.started;
}
int ScreenCols() {
  return g_state.cols;
}
int ScreenRows() {
  return g_state.rows;
}
bool HasColours() {
  return has_colors();
}

KeyEvent ReadKey() {
  if (!g_state.pending.empty()) {
    CheckTermination();
    const KeyEvent key = g_state.pending.front();
    g_state.pending.pop_front();
    return key;
  }
  Refresh();
  KeyEvent key;
  ReadTerminalKey(key, -1);
  return key;
}

bool InputPending() {
  if (!g_state.pending.empty()) return true;
  KeyEvent key;
  if (ReadTerminalKey(key, 0)) {
    g_state.pending.push_back(key);
    return true;
  }
  return false;
}

void WaitForInput() {
  if (!g_state.pending.empty()) return;
  Refresh();
  KeyEvent key;
  ReadTerminalKey(key, -1);
  g_state.pending.push_back(key);
}

void PushKey(KeyEvent key) {
  g_state.pending.push_back(key);
}

void WriteLineOutside(std::string_view line) {
  if (!g_state.started) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return;
  }
  Refresh();
  def_prog_mode();
  endwin();
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputs("\r\n", stdout);
  std::fflush(stdout);
  reset_prog_mode();
  clearok(curscr, TRUE);
  Refresh();
}

void AddHotRegion(int row, int firstCol, int lastCol, KeyCode key) {
  g_state.hotRegions.push_back({row, firstCol, lastCol, key});
}

KeyCode HotKeyAt(int row, int col) {
  for (const auto& region : g_state.hotRegions) {
    if (region.row == row && col >= region.firstCol && col <= region.lastCol) return region.key;
  }
  return key::kNone;
}

void Refresh() {
  if (!g_state.started) return;
  update_panels();
  // A hidden cursor stays where the last change left it: no bytes to move it.
  leaveok(newscr, g_state.cursorHidden ? TRUE : FALSE);
  doupdate();
}

void HideCursor() {
  if (g_state.started) curs_set(0);
  g_state.cursorHidden = true;
}

void NormalCursor() {
  if (g_state.started) curs_set(1);
  g_state.cursorHidden = false;
}

void SetBrightBackground(bool on) {
  g_state.brightBackground = on;
}
bool BrightBackground() {
  return g_state.brightBackground;
}

void Beep() {
  if (g_state.started) beep();
}

}  // namespace kalvor::ui
