#include "ui/presenter.h"

#include <ncursesw/curses.h>

#include <array>
#include <cstdlib>

#include "ui/charset.h"

namespace kalvor::ui::detail {
namespace {

enum class ColourModel { kMono, kEight, kSixteen };

struct CursesAttr {
  attr_t attrs;
  short pair;
};

ColourModel g_model = ColourModel::kMono;
bool g_utf8 = true;
// Colour pair of each (foreground, background) combination; 0 = not yet made.
std::array<short, 256> g_pairs{};
short g_nextPair = 1;
// What stdscr holds: the cells last sent.
CellGrid g_sent;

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

// The curses attributes and colour pair that show `attr` on this terminal.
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

// One cell of stdscr: the program's byte drawn in its attribute, or the
// terminal's own blank.
void PutCell(int y, int x, const Cell& cell) {
  const CursesAttr ca = cell.bare ? CursesAttr{A_NORMAL, 0} : ToCurses(cell.attr);
  if (g_utf8) {
    wchar_t wide[2] = {static_cast<wchar_t>(kUnicodeOf[cell.ch]), L'\0'};
    cchar_t curses;
    setcchar(&curses, wide, ca.attrs, ca.pair, nullptr);
    mvwadd_wch(stdscr, y, x, &curses);
  } else {
    mvwaddch(stdscr, y, x,
             static_cast<chtype>(static_cast<unsigned char>(AsciiOf(cell.ch))) | ca.attrs |
                 COLOR_PAIR(ca.pair));
  }
}

}  // namespace

void StartPresenter(bool utf8) {
  g_utf8 = utf8;
  g_pairs.fill(0);
  g_nextPair = 1;
  g_sent = CellGrid(COLS, LINES);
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

void StopPresenter() {
  g_sent = CellGrid();
}

void Present(const CellGrid& screen, bool cursorHidden) {
  // stdscr keeps what it held where both sizes meet, as the terminal's
  // resize left it.
  if (g_sent.Cols() != screen.Cols() || g_sent.Rows() != screen.Rows()) {
    g_sent.Resize(screen.Cols(), screen.Rows());
  }
  for (int y = 0; y < screen.Rows(); ++y) {
    for (int x = 0; x < screen.Cols(); ++x) {
      const Cell& cell = screen.At(y, x);
      if (cell == g_sent.At(y, x)) continue;
      PutCell(y, x, cell);
      g_sent.At(y, x) = cell;
    }
  }
  // A hidden cursor stays where the last change left it: no bytes to move it.
  leaveok(stdscr, cursorHidden ? TRUE : FALSE);
  if (!cursorHidden) {
    wmove(stdscr, std::min(screen.CursorRow(), screen.Rows() - 1),
          std::min(screen.CursorCol(), screen.Cols() - 1));
  }
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace kalvor::ui::detail
