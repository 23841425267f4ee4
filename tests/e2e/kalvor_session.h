// A fresh copy of the built program running in its own terminal, with the
// checks that most end-to-end tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

 private:
  ProgramCopy copy_;
  Terminal terminal_;
};

}  // namespace kalvor::e2e
