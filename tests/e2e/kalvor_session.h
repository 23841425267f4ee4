// A fresh copy of the built program running in its own terminal, with the
// checks that most end-to-end tests share.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "terminal.h"

namespace kalvor::e2e {

// Palette indexes as the terminal reports them for the PC colours.
inline constexpr int kBlack = 0;
inline constexpr int kRed = 1;
inline constexpr int kBlue = 4;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightGreen = 10;
inline constexpr int kWhite = 15;

// Where the class menu shows item n: two columns of 19 on a 25-row screen.
constexpr int ClassRow(int item) {
  return 4 + (item - 1) % 19;
}
constexpr int ClassColumn(int item) {
  return item <= 19 ? 5 : 32;
}

class KalvorSession {
 public:
  explicit KalvorSession(Options options = {})
      : copy_(KALVOR_BINARY), terminal_({copy_.Path()}, std::move(options)) {}

  Terminal& operator*() { return terminal_; }
  Terminal* operator->() { return &terminal_; }
  const Terminal& operator*() const { return terminal_; }
  const Terminal* operator->() const { return &terminal_; }
  const std::string& Directory() const { return copy_.Directory(); }

  // The class menu is complete: its last item and the main window's bottom line.
  bool WaitForClassMenu() {
    return terminal_.WaitFor([](const Terminal& t) {
      return t.Row(22).find("WORK") != std::string::npos &&
             t.Row(25).find("Alt-X") != std::string::npos;
    });
  }

  // The text is nowhere on the screen (any more).
  bool WaitGone(std::string_view text) {
    return terminal_.WaitFor(
        [text](const Terminal& t) { return t.Screen().find(text) == std::string::npos; });
  }

  // Whether the text at (row, col) is shown in the list highlight (white on blue).
  bool Highlighted(int row, int col) const {
    const Cell cell = terminal_.At(row, col);
    return cell.bg == kBlue && cell.fg == kWhite;
  }

  // From the class menu, opens class `item`: the highlight goes there by
  // typing `typed`, the start of the class's name, or with nothing typed by
  // Down from the first item; once it is there, Enter. False when the
  // highlight did not get there.
  bool OpenClass(int item, std::string_view typed = {}) {
    if (typed.empty()) {
      for (int i = 1; i < item; ++i) terminal_.Press(Key::Down);
    } else {
      terminal_.Type(typed);
    }
    if (!terminal_.WaitFor(
            [&](const Terminal&) { return Highlighted(ClassRow(item), ClassColumn(item)); })) {
      return false;
    }
    terminal_.Press(Key::Enter);
    return true;
  }

  // Back in the class menu with nothing of a conversion screen or of Find
  // left: the menu's title and items in their places, no unit list, no value
  // window and no Find window.
  bool BackInClassMenu() {
    return terminal_.WaitFor([](const Terminal& t) {
      const std::string screen = t.Screen();
      return screen.find("CONVERT") == std::string::npos &&
             screen.find("ENTER VALUE") == std::string::npos &&
             screen.find("FIND UNIT") == std::string::npos &&
             t.Row(3).find("► CONVERSION CLASS ◄") != std::string::npos &&
             t.Row(7).find("BENDING MOMENT") != std::string::npos &&
             t.Row(11).find("ELECTRICITY / MAGNETISM") != std::string::npos &&
             t.Row(12).find("ENERGY   ") != std::string::npos &&
             t.Row(14).find("FLOW") != std::string::npos &&
             t.Row(16).find("TORQUE") != std::string::npos;
    });
  }

 private:
  ProgramCopy copy_;
  Terminal terminal_;
};

// The modes of a terminal that nothing has touched: what a program must leave
// its terminal with.
inline termios UntouchedModes() {
  Terminal untouched({"sleep", "5"});
  untouched.Pump(std::chrono::milliseconds(50));
  return untouched.TtyModes();
}

// The private modes (ESC [ ? n h to set, l to reset) that the output leaves
// other than a terminal has them before anything touched it: on for the
// cursor (25) and line wrap (7), off for every other. Meta mode (1034) is one
// the emulated screen does not track.
inline std::string ModesLeftChanged(std::string_view output) {
  std::map<long, bool> last;
  for (std::size_t at = output.find("\x1b[?"); at != std::string_view::npos;
       at = output.find("\x1b[?", at + 1)) {
    std::vector<long> numbers{0};
    std::size_t i = at + 3;
    for (; i < output.size(); ++i) {
      const char c = output[i];
      if (c >= '0' && c <= '9') {
        numbers.back() = numbers.back() * 10 + (c - '0');
      } else if (c == ';') {
        numbers.push_back(0);
      } else {
        break;
      }
    }
    if (i == output.size() || (output[i] != 'h' && output[i] != 'l')) continue;
    for (const long number : numbers) last[number] = output[i] == 'h';
  }
  std::string changed;
  for (const auto& [number, set] : last) {
    if (set != (number == 25 || number == 7)) {
      changed += " " + std::to_string(number) + (set ? "h" : "l");
    }
  }
  return changed;
}

// Whether the program that ran in `t`, now ended, gave the terminal back: its
// modes as `before`, the normal screen, the cursor visible, no mouse
// reporting, the cursor keys in normal mode and no other private mode left
// set.
inline ::testing::AssertionResult GaveTerminalBack(Terminal& t, const termios& before) {
  const termios after = t.TtyModes();
  auto failure = ::testing::AssertionFailure();
  bool failed = false;
  const struct {
    const char* name;
    tcflag_t before, after;
  } flags[] = {{"c_iflag", before.c_iflag, after.c_iflag},
               {"c_oflag", before.c_oflag, after.c_oflag},
               {"c_lflag", before.c_lflag, after.c_lflag}};
  for (const auto& flag : flags) {
    if (flag.before == flag.after) continue;
    failure << flag.name << " " << std::hex << flag.after << " instead of " << flag.before
            << std::dec << "; ";
    failed = true;
  }
  if (t.AltScreen()) {
    failure << "still on the alternate screen; ";
    failed = true;
  }
  if (!t.CursorVisible()) {
    failure << "the cursor hidden; ";
    failed = true;
  }
  if (t.MouseReporting()) {
    failure << "mouse reporting still on; ";
    failed = true;
  }
  if (t.ApplicationCursorKeys()) {
    failure << "cursor keys still in application mode; ";
    failed = true;
  }
  if (const std::string changed = ModesLeftChanged(t.RawOutput()); !changed.empty()) {
    failure << "private modes left changed:" << changed << "; ";
    failed = true;
  }
  return failed ? failure : ::testing::AssertionSuccess();
}

}  // namespace kalvor::e2e
