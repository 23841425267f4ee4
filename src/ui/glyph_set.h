// The superscript glyphs: cut from a built-in picture into character cells
// for a loadable character generator (the Linux console's font).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kalvor::engine {

// The codes that receive drawn cells, in order; the letters with umlauts are
// left out.
inline constexpr std::array<unsigned char, 32> kGlyphCodes = {
    0x80, 0x82, 0x83, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8F, 0x90, 0x91, 0x92,
    0x93, 0x95, 0x96, 0x97, 0x98, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};

struct GlyphCell {
  unsigned char code;
  // One byte per scan line, the leftmost pixel in the most significant bit.
  std::vector<std::uint8_t> lines;
};

// The cells for characters `cellHeight` scan lines high (14 or 16), eight
// pixels wide: the picture centred in whole cells, cut band by band, cell by
// cell, each given the next code. Empty when the cells would need more codes
// than there are.
std::vector<GlyphCell> BuildGlyphCells(int cellHeight);

}  // namespace kalvor::engine
