// The superscript cells cut from the glyph picture.
#include "ui/glyph_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace kalvor::engine {
namespace {

const GlyphCell* Cell(const std::vector<GlyphCell>& cells, unsigned char code) {
  const auto it = std::find_if(cells.begin(), cells.end(),
                               [code](const GlyphCell& c) { return c.code == code; });
  return it == cells.end() ? nullptr : &*it;
}

// The cell drawn as text, one line per scan line, for readable failures.
std::string Draw(const GlyphCell& cell) {
  std::string out;
  for (const auto bits : cell.lines) {
    for (int x = 0; x < 8; ++x) out.push_back((bits & (0x80 >> x)) ? '*' : '.');
    out.push_back('\n');
  }
  return out;
}

TEST(GlyphSetTest, SixteenLineCellsFillFifteenCodes) {
  const auto cells = BuildGlyphCells(16);
  ASSERT_EQ(cells.size(), 15u);
  EXPECT_EQ(cells.front().code, 0x80);
  EXPECT_EQ(cells.back().code, 0x91);
  for (const auto& cell : cells) ASSERT_EQ(cell.lines.size(), 16u);

  // ⁰ is the last figure of the second band, on scan lines 1 to 7: the
  // picture's "0" moved one pixel right by the left margin.
  const GlyphCell* zero = Cell(cells, 0x8B);
  ASSERT_NE(zero, nullptr);
  const std::string expected =
      "........\n"
      "..****..\n"
      ".**..**.\n"
      ".**..**.\n"
      ".**..**.\n"
      ".**..**.\n"
      ".**..**.\n"
      "..****..\n"
      "........\n"
      "........\n"
      "........\n"
      "........\n"
      "........\n"
      "........\n"
      "........\n"
      "........\n";
  EXPECT_EQ(Draw(*zero), expected);
  // ¹ on lines 1 to 7; the cells past the signs are blank.
  EXPECT_EQ(Cell(cells, 0x80)->lines[1], 0x18);
  EXPECT_EQ(Cell(cells, 0x80)->lines[7], 0x3C);
  for (const unsigned char blank : std::array<unsigned char, 3>{0x8F, 0x90, 0x91}) {
    SCOPED_TRACE(static_cast<int>(blank));
    const auto& lines = Cell(cells, blank)->lines;
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](auto b) { return b == 0; }));
  }
  // The umlaut letters are never redrawn.
  EXPECT_EQ(Cell(cells, 0x81), nullptr);
  EXPECT_EQ(Cell(cells, 0x84), nullptr);
}

TEST(GlyphSetTest, FourteenLineCellsAreCutFromThePictureShiftedDown) {
  const auto cells = BuildGlyphCells(14);
  ASSERT_EQ(cells.size(), 20u);
  EXPECT_EQ(cells.back().code, 0x97);
  // Four blank lines on top: ¹ starts on line 5.
  EXPECT_EQ(Cell(cells, 0x80)->lines[4], 0x00);
  EXPECT_EQ(Cell(cells, 0x80)->lines[5], 0x18);
  // The second band starts at picture line 10: the "0" begins on line 7.
  const auto& zero = Cell(cells, 0x8B)->lines;
  EXPECT_EQ(zero[6], 0x00);
  EXPECT_EQ(zero[7], 0x3C);
  EXPECT_EQ(zero[13], 0x3C);
  // The minus of the third band: picture row 36 lands on line 8 of band 2.
  EXPECT_EQ(Cell(cells, 0x8C)->lines[12], 0x3E);
}

TEST(GlyphSetTest, CellsThatNeedTooManyCodesAreNotBuilt) {
  EXPECT_TRUE(BuildGlyphCells(6).empty());  // 8 bands x 5 cells > 32 codes
  EXPECT_TRUE(BuildGlyphCells(0).empty());
}

}  // namespace
}  // namespace kalvor::engine
