#include "ui/curses_paint.h"

#include <array>
#include <cstdlib>

#include "ui/charset.h"

namespace kalvor::ui {
namespace {
bool g_brightBackground = false;
}  // namespace

void SetBrightBackground(bool on) {
  g_brightBackground = on;
}
bool BrightBackground() {
  return g_brightBackground;
}

}  // namespace kalvor::ui

namespace kalvor::ui::detail {
namespace {

enum class ColourModel { kMono, kEight, kSixteen };

ColourModel g_model = ColourModel::kMono;
bool g_utf8 = true;
// Colour pair of each (foreground, background) combination; 0 = not yet made.
std::array<short, 256> g_pairs{};
short g_nextPair = 1;

// PC colour numbers in curses' order: blue and red, cyan and yellow swap places.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short PairFor(int fg, int bg) {
  const auto key = static_cast<std::size_t>((bg << 4) | fg);
  if (g_pairs[key] != 0) return g_pairs[key];
  if (g_nextPair >= COLOR_PAIRS) return 0;
  const auto colour = [](int pc) -> short {
    const short base = kCursesColour[pc & 7];
    return (pc & 8) ? short(base + 8) : base;
  };
  const short pair = g_nextPair++;
  init_pair(pair, colour(fg), colour(bg));
  g_pairs[key] = pair;
  return pair;
}

CursesAttr MonoAttr(std::uint8_t mono) {
  const int fg = mono & 0x0F;
  const int bg = (mono >> 4) & 0x07;
  attr_t attrs = A_NORMAL;
  if ((fg & 7) == (bg & 7) && fg < 8) {
    attrs |= A_INVIS;  // text in the colour of its background
  } else {
    if (bg != 0) attrs |= A_REVERSE;
    if (fg & 8) attrs |= A_BOLD;
    if ((fg & 7) == 1 && bg == 0) attrs |= A_UNDERLINE;
  }
  if ((mono & 0x80) && !BrightBackground()) attrs |= A_BLINK;
  return {attrs, 0};
}

}  // namespace

void InitColours() {
  ResetColourCache();
  // A user who set NO_COLOR gets the monochrome attributes.
  const char* noColour = std::getenv("NO_COLOR");
  if ((noColour != nullptr && noColour[0] != '\0') || !has_colors() || start_color() == ERR ||
      COLORS < 8) {
    g_model = ColourModel::kMono;
  } else {
    g_model = COLORS >= 16 ? ColourModel::kSixteen : ColourModel::kEight;
    // Pair 0 is the terminal's own colours: each update ends in them, in
    // fewer bytes than an explicit pair.
    use_default_colors();
  }
}

void ResetColourCache() {
  g_pairs.fill(0);
  g_nextPair = 1;
}

CursesAttr ToCurses(Attr attr) {
  if (g_model == ColourModel::kMono) return MonoAttr(attr.mono);
  int fg = attr.colour & 0x0F;
  int bg = (attr.colour >> 4) & 0x0F;
  attr_t attrs = A_NORMAL;
  if (!BrightBackground() && (bg & 8)) {
    bg &= 7;
    attrs |= A_BLINK;
  }
  if (g_model == ColourModel::kEight) {
    // Eight colours: a bright foreground becomes bold, a bright background
    // its dark twin.
    if (fg & 8) attrs |= A_BOLD;
    fg &= 7;
    bg &= 7;
  }
  return {attrs, PairFor(fg, bg)};
}

void PutCell(WINDOW* win, int y, int x, unsigned char ch, Attr attr) {
  const CursesAttr ca = ToCurses(attr);
  if (g_utf8) {
    wchar_t wide[2] = {static_cast<wchar_t>(kUnicodeOf[ch]), L'\0'};
    cchar_t cell;
    setcchar(&cell, wide, ca.attrs, ca.pair, nullptr);
    mvwadd_wch(win, y, x, &cell);
  } else {
    mvwaddch(win, y, x,
             static_cast<chtype>(static_cast<unsigned char>(AsciiOf(ch))) | ca.attrs |
                 COLOR_PAIR(ca.pair));
  }
}

void PutText(WINDOW* win, int y, int x, std::string_view text, Attr attr, int maxWidth) {
  const int limit = std::min(maxWidth, getmaxx(win) - x);
  for (int i = 0; i < limit && i < static_cast<int>(text.size()); ++i) {
    PutCell(win, y, x + i, static_cast<unsigned char>(text[static_cast<std::size_t>(i)]), attr);
  }
}

void FillCells(WINDOW* win, int y, int x, int count, unsigned char ch, Attr attr) {
  const int limit = std::min(count, getmaxx(win) - x);
  if (limit <= 0) return;
  // One prepared cell for the whole run.
  const CursesAttr ca = ToCurses(attr);
  if (g_utf8) {
    wchar_t wide[2] = {static_cast<wchar_t>(kUnicodeOf[ch]), L'\0'};
    cchar_t cell;
    setcchar(&cell, wide, ca.attrs, ca.pair, nullptr);
    mvwhline_set(win, y, x, &cell, limit);
  } else {
    mvwhline(win, y, x,
             static_cast<chtype>(static_cast<unsigned char>(AsciiOf(ch))) | ca.attrs |
                 COLOR_PAIR(ca.pair),
             limit);
  }
}

bool Utf8Terminal() {
  return g_utf8;
}
void SetUtf8Terminal(bool on) {
  g_utf8 = on;
}

}  // namespace kalvor::ui::detail
