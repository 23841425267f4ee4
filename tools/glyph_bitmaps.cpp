// Prints the program's own glyph for a character, as the console font gets
// it: one line per scan line, '#' for a set pixel and '.' for a clear one,
// leftmost pixel first. scripts/console_check.sh compares a real console's
// screen with it.
//
//   glyph_bitmaps CELL_HEIGHT CODE_POINT     (the code point in hex: 207B)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/charset.h"
#include "ui/glyph_set.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: glyph_bitmaps CELL_HEIGHT CODE_POINT\n", stderr);
    return 2;
  }
  char* end = nullptr;
  const long height = std::strtol(argv[1], &end, 10);
  if (*end != '\0' || height < 1 || height > 32) {
    std::fprintf(stderr, "glyph_bitmaps: bad cell height: %s\n", argv[1]);
    return 2;
  }
  const unsigned long codePoint = std::strtoul(argv[2], &end, 16);
  if (*end != '\0' || end == argv[2]) {
    std::fprintf(stderr, "glyph_bitmaps: bad code point: %s\n", argv[2]);
    return 2;
  }
  for (const auto& cell : kalvor::engine::BuildGlyphCells(static_cast<int>(height))) {
    if (kalvor::ui::kUnicodeOf[cell.code] != codePoint) continue;
    for (const std::uint8_t bits : cell.lines) {
      std::string line;
      for (unsigned bit = 0x80; bit != 0; bit >>= 1) line += (bits & bit) != 0 ? '#' : '.';
      std::puts(line.c_str());
    }
    return 0;
  }
  std::fprintf(stderr, "glyph_bitmaps: no glyph of the program's draws U+%04lX at height %ld\n",
               codePoint, height);
  return 1;
}
