// The Linux virtual console's character generator: the program loads its own
// superscript glyphs into the console font and gives the font back at the end.
// Terminal emulators draw the superscript characters themselves and are left
// alone.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalvor::ui {

struct ConsoleGlyph {
  unsigned char position;            // the font position the glyph replaces
  char32_t codePoint;                // the character that is to use it
  std::vector<std::uint8_t> bitmap;  // one byte per scan line
};

// The console font's cell height, when the terminal is a Linux virtual
// console whose font can be read and is eight pixels wide.
std::optional<int> ConsoleFontHeight();

// Saves the console font and its Unicode map, then loads the glyphs; false if
// nothing was loaded.
bool LoadConsoleGlyphs(std::span<const ConsoleGlyph> glyphs);

// Gives back the saved font and map, if any were replaced. Only system calls
// that are safe in a signal handler.
void RestoreConsoleFont();

// The console is reached through ioctl on standard output; a test puts a
// console of its own in its place.
using ConsoleIoctl = int (*)(int fd, unsigned long request, void* argument);
void SetConsoleIoctl(ConsoleIoctl function);

}  // namespace kalvor::ui
