// Keys as the program names them: a character code, or for keys without one
// the PC scan code in the high byte, so that bindings read as the keyboard's
// own numbers (Alt-X is 0x2D00, F1 0x3B00).
#pragma once

#include <cstdint>

namespace kalvor::ui {

// A key's code: a character, an item number or a command cannot be passed
// for one. CharKey and CharOf go between printable characters and their keys.
enum class KeyCode : std::int32_t {};

constexpr int CodeOf(KeyCode code) {
  return static_cast<int>(code);
}

namespace key {
inline constexpr KeyCode kNone{0};
inline constexpr KeyCode kBackspace{0x08};
inline constexpr KeyCode kTab{0x09};
inline constexpr KeyCode kEnter{0x0D};
inline constexpr KeyCode kEsc{0x1B};
inline constexpr KeyCode kF1{0x3B00};
inline constexpr KeyCode kF2{0x3C00};
inline constexpr KeyCode kF3{0x3D00};
inline constexpr KeyCode kHome{0x4700};
inline constexpr KeyCode kUp{0x4800};
inline constexpr KeyCode kPageUp{0x4900};
inline constexpr KeyCode kLeft{0x4B00};
inline constexpr KeyCode kRight{0x4D00};
inline constexpr KeyCode kEnd{0x4F00};
inline constexpr KeyCode kDown{0x5000};
inline constexpr KeyCode kPageDown{0x5100};
inline constexpr KeyCode kInsert{0x5200};
inline constexpr KeyCode kDelete{0x5300};
inline constexpr KeyCode kAltX{0x2D00};
// Events that are not keys of the PC keyboard.
inline constexpr KeyCode kMouse{0x10000};
// A character outside ASCII that the program's character set lacks: no field takes it.
inline constexpr KeyCode kNonAscii{0x10001};
}  // namespace key

// A character outside ASCII that the program's character set has (µ, ², °,
// Ω): its key carries the program byte. Only a field that allows the byte
// takes it.
constexpr KeyCode ProgramCharKey(unsigned char byte) {
  return KeyCode{0x11000 + byte};
}
constexpr bool IsProgramChar(KeyCode code) {
  return CodeOf(code) >= 0x11080 && CodeOf(code) <= 0x110FF;
}

// Alt with a letter arrives as the letter's scan code in the high byte.
constexpr KeyCode AltLetter(char letter) {
  constexpr char kRows[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
  const char upper = (letter >= 'a' && letter <= 'z') ? char(letter - 'a' + 'A') : letter;
  for (int i = 0; i < int(sizeof kRows) - 1; ++i) {
    if (kRows[i] == upper && upper != '\0') return KeyCode{(0x10 + i) << 8};
  }
  return key::kNone;
}
static_assert(AltLetter('x') == key::kAltX);

enum class MouseButton { kNone, kLeft, kRight, kWheelUp, kWheelDown };

struct KeyEvent {
  KeyCode code = key::kNone;
  // For kMouse: the 1-based screen cell and the button.
  int row = 0;
  int col = 0;
  MouseButton button = MouseButton::kNone;
};

constexpr bool IsPrintable(KeyCode code) {
  return CodeOf(code) >= 0x20 && CodeOf(code) < 0x7F;
}

// The key that types `c`, and the character a printable key types.
constexpr KeyCode CharKey(char c) {
  return KeyCode{static_cast<unsigned char>(c)};
}
constexpr char CharOf(KeyCode code) {
  return static_cast<char>(CodeOf(code) & 0xFF);
}

}  // namespace kalvor::ui
