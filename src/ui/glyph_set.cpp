#include "ui/glyph_set.h"

#include <string_view>

namespace kalvor::engine {
namespace {

constexpr int kPictureWidth = 38;
constexpr int kPictureHeight = 48;

// 1 2 3 4 5, then 6 7 8 9 0, then a minus and a plus; "*" is a set pixel.
// Rows not listed are blank.
struct PictureRow {
  int row;
  std::string_view pixels;
};
// clang-format off
constexpr PictureRow kPicture[] = {
    {1,  "  **     ****    ****      **   ***** "},
    {2,  " ***    **  **  **  **    ***   *     "},
    {3,  "  **        **      **   * **   *     "},
    {4,  "  **        **   ****   *  **   ****  "},
    {5,  "  **       **       **  ******     ** "},
    {6,  "  **     ***    **  **     **      ** "},
    {7,  " ****   ******   ****      **   ****  "},
    {17, " ****   ******   ****    ****    **** "},
    {18, "**   *  *   **  **  **  **  **  **  **"},
    {19, "**          **  **  **  **  **  **  **"},
    {20, "*****      **    ****    *****  **  **"},
    {21, "**  **     **   **  **      **  **  **"},
    {22, "**  **    **    **  **  *   **  **  **"},
    {23, " ****     **     ****    ****    **** "},
    {34, "          *                           "},
    {35, "          *                           "},
    {36, " *****  *****                         "},
    {37, "          *                           "},
    {38, "          *                           "},
};
// clang-format on

bool PictureSet(int row, int col) {
  if (col < 0 || col >= kPictureWidth) return false;
  for (const PictureRow& r : kPicture) {
    if (r.row == row) return r.pixels[static_cast<std::size_t>(col)] == '*';
  }
  return false;
}

}  // namespace

std::vector<GlyphCell> BuildGlyphCells(int cellHeight) {
  if (cellHeight <= 0) return {};
  const int across = (kPictureWidth + 7) / 8;
  const int bands = (cellHeight + kPictureHeight - 1) / cellHeight;
  if (bands * across > static_cast<int>(kGlyphCodes.size())) return {};
  const int left = (across * 8 - kPictureWidth) / 2;
  const int top = (bands * cellHeight - kPictureHeight) / 2;
  std::vector<GlyphCell> cells;
  for (int band = 0; band < bands; ++band) {
    for (int cell = 0; cell < across; ++cell) {
      GlyphCell glyph{kGlyphCodes[cells.size()],
                      std::vector<std::uint8_t>(static_cast<std::size_t>(cellHeight), 0)};
      for (int line = 0; line < cellHeight; ++line) {
        std::uint8_t bits = 0;
        for (int x = 0; x < 8; ++x) {
          const int row = band * cellHeight + line - top;
          const int col = cell * 8 + x - left;
          if (PictureSet(row, col)) bits |= static_cast<std::uint8_t>(0x80 >> x);
        }
        glyph.lines[static_cast<std::size_t>(line)] = bits;
      }
      cells.push_back(std::move(glyph));
    }
  }
  return cells;
}

}  // namespace kalvor::engine
