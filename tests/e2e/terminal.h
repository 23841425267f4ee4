// Runs a terminal program inside a pseudo-terminal and keeps an emulated screen of what it drew,
// so end-to-end tests can send keys and mouse clicks and then read text, colours and attributes
// back cell by cell.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_files.h"

struct VTerm;
struct VTermScreen;

namespace kalvor::e2e {

enum class Key {
  Enter,
  Esc,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  F1,
  F2,
  Backspace,
  Delete,
  Tab,
  AltX,
  F3,
  Insert,
};

struct Cell {
  // UTF-8 of the cell; " " for an empty cell and "" for the right half of a double-width
  // character (the character itself is reported in the cell to its left).
  std::string text;
  // Palette index 0..255; -1 is the terminal's default colour; -2 is a direct (RGB) colour that is
  // not exactly one of the 256 palette entries.
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
};

struct Options {
  int cols = 80;
  int rows = 25;
  std::string term = "xterm-256color";
  std::string locale = "C.UTF-8";  // becomes LANG and LC_ALL; other LC_* variables are removed
  std::vector<std::pair<std::string, std::string>> env;  // set last, overriding everything else
  std::string workdir;                                   // the child's cwd when not empty
  // Whether the terminal becomes the program's controlling terminal, as a login's does. Without,
  // the program gets no hangup when the terminal goes away (see Vanish).
  bool controlling = true;
  // When not 0, the size the program is told at start, the emulated screen keeping cols x rows:
  // a size too large to emulate.
  int toldCols = 0;
  int toldRows = 0;
};

class Terminal {
 public:
  // Starts argv[0] (searched in PATH when it has no '/') with the rest of argv as arguments, in a
  // pseudo-terminal of the given size. Throws std::runtime_error if the terminal cannot be set
  // up; a program that cannot be executed exits with status 127 after printing why.
  explicit Terminal(std::vector<std::string> argv, Options options = {});
  // Kills the program's process group with SIGKILL if it is still running, reaps it and closes
  // the terminal. Never waits more than about two seconds.
  ~Terminal();

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Raw bytes to the program. Output the program produced meanwhile is read first, so a program
  // that is busy writing cannot deadlock against us. Throws std::runtime_error if the program
  // stops reading its input for several seconds.
  void Send(std::string_view bytes);
  // The bytes a terminal sends for the key in the modes the program has set so far (for example
  // ESC O A for Up once application cursor keys are on, ESC [ A before).
  void Press(Key key);
  // Printable text, sent as is.
  void Type(std::string_view text);
  // Press and release of `button` (1 left, 2 middle, 3 right) on a 1-based cell, encoded for the
  // mouse mode and protocol the program enabled; 4 and 5 are one step of the wheel up and down
  // (a press only, as terminals report them). Sends nothing when the program has not asked for
  // mouse reports.
  void Click(int row, int col, int button = 1);
  // Resizes the pseudo-terminal (the program gets SIGWINCH) and the emulated screen. Output
  // already waiting is read first, so it is drawn at the old size. A size of 0 reaches the
  // program as it is, while the emulated screen keeps one column or row.
  void Resize(int cols, int rows);
  // Tells the program a new size (it gets SIGWINCH); the emulated screen keeps its own.
  void TellSize(int cols, int rows);
  // Stops (or starts again) reading the program's output, as a terminal that hangs does: once its
  // buffer is full, the program's writes wait. Nothing is read while stopped, by any call.
  void StopReading(bool stopped) { reading_stopped_ = stopped; }
  // Closes our side of the pseudo-terminal while the program runs: from then on its reads of the
  // terminal fail, and its output goes nowhere. Output already waiting is read first.
  void Vanish();

  // Reads whatever output is available and feeds it to the emulated screen; answers to the
  // program's queries (device attributes, cursor position reports) are written back. With a
  // non-zero `wait`, keeps reading until no more output has arrived for `wait` (or the program's
  // output ends), but never for more than `wait` plus five seconds in total.
  void Pump(std::chrono::milliseconds wait = {});

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  // 1-based row as UTF-8, trailing blanks kept, exactly Cols() cells wide. Rows and columns out
  // of range throw std::out_of_range.
  std::string Row(int row) const;
  // Cells col..col+len-1 of the row (clipped at the right edge).
  std::string Text(int row, int col, int len) const;
  Cell At(int row, int col) const;
  // All rows joined with '\n'.
  std::string Screen() const;
  // The screen as one line of text: rows without their trailing blanks, joined by one blank, so
  // that a message reads the same however it was wrapped.
  std::string FlowingText() const;
  // The screen with row numbers, a column ruler, the cursor and screen state, for failure
  // messages.
  std::string Dump() const;
  // 1-based row and column.
  std::pair<int, int> Cursor() const;
  bool CursorVisible() const { return cursor_visible_; }
  // Whether the program asked for a blinking cursor (as a "very visible" cursor often is).
  bool CursorBlinking() const { return cursor_blinking_; }
  // Whether the program has switched to the alternate screen.
  bool AltScreen() const { return alt_screen_; }
  // Whether the program has asked for mouse reports.
  bool MouseReporting() const { return mouse_reporting_; }
  // Whether the cursor keys send their application sequences (ESC O A for Up): the keypad
  // transmit mode a full-screen program sets and must turn off again. Sends nothing.
  bool ApplicationCursorKeys();

  // Pumps output until pred(*this) holds or the timeout passes, and returns the result of the
  // last check. Returns early once the program's output has ended for good.
  bool WaitFor(const std::function<bool(const Terminal&)>& pred,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // The needle anywhere on the screen (within one row).
  bool WaitForText(std::string_view needle,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool WaitForRowText(int row, std::string_view needle,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5));

  // Waits for the program to end, reading its output meanwhile and, once it has ended, until its
  // output is complete. Returns the exit status, 128 + the signal number when it was killed by a
  // signal, or -1 if it is still running when the timeout passes.
  int WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool Running();

  // The terminal modes as the program left them (tcgetattr on the pseudo-terminal).
  termios TtyModes() const;
  pid_t Pid() const { return pid_; }
  // Every byte the program wrote so far.
  const std::string& RawOutput() const { return raw_; }

 private:
  using Clock = std::chrono::steady_clock;

  friend struct TerminalHooks;

  bool ReadChunk();
  void Feed(std::string_view bytes);
  bool WaitReadable(Clock::duration timeout);
  void FlushPending();
  void Drain();
  bool Reap(bool block);
  void CheckCell(int row, int col) const;

  int cols_;
  int rows_;
  pid_t pid_ = -1;
  int master_ = -1;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursor_visible_ = true;
  bool cursor_blinking_ = false;
  bool alt_screen_ = false;
  bool mouse_reporting_ = false;
  bool eof_ = false;
  bool reading_stopped_ = false;
  bool reaped_ = false;
  int exit_status_ = -1;
  std::string pending_;       // bytes waiting to be written to the program
  std::string held_;          // the start of an escape sequence that may still need rewriting
  std::string last_graphic_;  // the last character drawn, which REP repeats
  std::string raw_;
};

// The program's copies are the shared test support's.
using test::ProgramCopy;

}  // namespace kalvor::e2e
