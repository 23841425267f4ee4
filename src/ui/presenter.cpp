#include "ui/presenter.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/charset.h"

namespace kalvor::ui::detail {
namespace {

enum class ColourModel { kMono, kEight, kSixteen };

// What a cell is drawn with: attribute bits and curses colour numbers (-1:
// the terminal's own).
struct Pen {
  attr_t attrs = A_NORMAL;
  short fg = -1;
  short bg = -1;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The attributes the program uses, with their ANSI parameters.
struct AttrCode {
  attr_t bit;
  const char* parameter;
};
constexpr AttrCode kAttrCodes[] = {
    {A_BOLD, "1"}, {A_UNDERLINE, "4"}, {A_BLINK, "5"}, {A_REVERSE, "7"}, {A_INVIS, "8"},
};

struct Presenter {
  ColourModel model = ColourModel::kMono;
  bool utf8 = true;
  // Attributes and colours in one ANSI sequence, where the terminal's
  // description says they are ANSI ones.
  bool ansi = false;
  // Erased cells take the background colour in use.
  bool erasesInColour = false;
  // Writing the bottom right cell scrolls the screen.
  bool lastCellScrolls = false;
  // What the terminal shows and where its cursor and pen are.
  CellGrid sent;
  Pen pen;
  bool cursorKnown = false;
  int row = 0;
  int col = 0;
  CursorLook look = CursorLook::kNormal;
  // The look to take back after the screen was left for a while.
  CursorLook lookAway = CursorLook::kNormal;
  // Attribute bit 7 brightens the background instead of making text blink,
  // as the screen being presented says.
  bool brightBackground = false;
  std::string out;
};

// One, as curses keeps one terminal for the process; global, as EndScreen
// (CloseTerminal) must reach it from every way out of the program.
Presenter g_presenter;

int AppendChar(int c) {
  g_presenter.out.push_back(static_cast<char>(c));
  return c;
}

// Whether the terminal description has the capability: curses marks one it
// cancels with the address -1, compared here as an integer so that no integer
// becomes a pointer.
bool Described(const char* capability) {
  return capability != nullptr && reinterpret_cast<std::uintptr_t>(capability) != UINTPTR_MAX;
}

// A capability string, its padding honoured.
void Emit(const char* capability) {
  if (Described(capability)) tputs(capability, 1, AppendChar);
}

std::string Expanded(const char* capability) {
  std::string saved;
  std::swap(saved, g_presenter.out);
  Emit(capability);
  std::swap(saved, g_presenter.out);
  return saved;
}

void Flush() {
  std::string_view bytes = g_presenter.out;
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  g_presenter.out.clear();
}

// Whether the terminal's colours and attributes are the usual ANSI ones, so
// that one sequence can set them all.
bool AnsiDescribed() {
  if (!Described(set_a_foreground) || !Described(set_a_background)) return false;
  const int colours = std::min(COLORS, 16);
  for (int c = 0; c < colours; ++c) {
    const std::string fg =
        c < 8 ? "\033[3" + std::to_string(c) + "m" : "\033[9" + std::to_string(c - 8) + "m";
    const std::string bg =
        c < 8 ? "\033[4" + std::to_string(c) + "m" : "\033[10" + std::to_string(c - 8) + "m";
    if (tiparm(set_a_foreground, c) != fg || tiparm(set_a_background, c) != bg) return false;
  }
  const char* const strings[] = {enter_bold_mode, enter_underline_mode, enter_blink_mode,
                                 enter_reverse_mode, enter_secure_mode};
  for (std::size_t i = 0; i < std::size(strings); ++i) {
    if (Described(strings[i]) &&
        std::string_view(strings[i]) != "\033[" + std::string(kAttrCodes[i].parameter) + "m") {
      return false;
    }
  }
  return true;
}

const char* AttrString(attr_t bit) {
  switch (bit) {
    case A_BOLD:
      return enter_bold_mode;
    case A_UNDERLINE:
      return enter_underline_mode;
    case A_BLINK:
      return enter_blink_mode;
    case A_REVERSE:
      return enter_reverse_mode;
    default:
      return enter_secure_mode;
  }
}

// Whether the terminal can show an attribute bit at all.
bool Shows(attr_t bit) {
  return Described(AttrString(bit));
}

std::string AnsiColour(short colour, bool background) {
  if (colour < 0) return background ? "49" : "39";
  if (colour < 8) return std::to_string((background ? 40 : 30) + colour);
  return std::to_string((background ? 100 : 90) + colour - 8);
}

void SetPen(const Pen& wanted) {
  Presenter& p = g_presenter;
  if (wanted == p.pen) return;
  const bool attrsOff = (p.pen.attrs & ~wanted.attrs) != 0;
  if (p.ansi && wanted == Pen{}) {
    p.out.append("\033[m");
  } else if (p.ansi) {
    std::string parameters;
    const auto add = [&parameters](std::string_view parameter) {
      if (!parameters.empty()) parameters.push_back(';');
      parameters.append(parameter);
    };
    Pen from = p.pen;
    if (attrsOff) {
      add("0");
      from = Pen{};
    }
    for (const AttrCode& code : kAttrCodes) {
      if ((wanted.attrs & code.bit) && !(from.attrs & code.bit) && Shows(code.bit)) {
        add(code.parameter);
      }
    }
    if (wanted.fg != from.fg) add(AnsiColour(wanted.fg, false));
    if (wanted.bg != from.bg) add(AnsiColour(wanted.bg, true));
    if (!parameters.empty()) p.out.append("\033[").append(parameters).append("m");
  } else {
    Pen from = p.pen;
    if (attrsOff || ((wanted.fg < 0 || wanted.bg < 0) && (from.fg >= 0 || from.bg >= 0) &&
                     !Described(orig_pair))) {
      Emit(exit_attribute_mode);
      from = Pen{};
    }
    for (const AttrCode& code : kAttrCodes) {
      if ((wanted.attrs & code.bit) && !(from.attrs & code.bit)) Emit(AttrString(code.bit));
    }
    if ((wanted.fg < 0 && from.fg >= 0) || (wanted.bg < 0 && from.bg >= 0)) {
      Emit(orig_pair);
      from.fg = -1;
      from.bg = -1;
    }
    if (wanted.fg >= 0 && wanted.fg != from.fg) Emit(tiparm(set_a_foreground, wanted.fg));
    if (wanted.bg >= 0 && wanted.bg != from.bg) Emit(tiparm(set_a_background, wanted.bg));
  }
  p.pen = wanted;
}

// PC colour numbers in curses' order: blue and red, cyan and yellow swap places.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short CursesColour(int pc) {
  const short base = kCursesColour[pc & 7];
  return (pc & 8) ? static_cast<short>(base + 8) : base;
}

Pen MonoPen(std::uint8_t mono) {
  const int fg = mono & 0x0F;
  const int bg = (mono >> 4) & 0x07;
  Pen pen;
  if ((fg & 7) == (bg & 7) && fg < 8) {
    pen.attrs |= A_INVIS;  // text in the colour of its background
  } else {
    if (bg != 0) pen.attrs |= A_REVERSE;
    if (fg & 8) pen.attrs |= A_BOLD;
    if ((fg & 7) == 1 && bg == 0) pen.attrs |= A_UNDERLINE;
  }
  if ((mono & 0x80) && !g_presenter.brightBackground) pen.attrs |= A_BLINK;
  return pen;
}

// The pen that shows `cell` on this terminal.
Pen PenOf(const Cell& cell) {
  if (cell.bare) return Pen{};
  const Attr attr = cell.attr;
  if (g_presenter.model == ColourModel::kMono) return MonoPen(attr.mono);
  int fg = attr.colour & 0x0F;
  int bg = (attr.colour >> 4) & 0x0F;
  Pen pen;
  if (!g_presenter.brightBackground && (bg & 8)) {
    bg &= 7;
    pen.attrs |= A_BLINK;
  }
  if (g_presenter.model == ColourModel::kEight) {
    // Eight colours: a bright foreground becomes bold, a bright background
    // its dark twin.
    if (fg & 8) pen.attrs |= A_BOLD;
    fg &= 7;
    bg &= 7;
  }
  pen.fg = CursesColour(fg);
  pen.bg = CursesColour(bg);
  return pen;
}

// The bytes of one cell's character.
void AppendCharacter(std::string& out, unsigned char ch) {
  if (!g_presenter.utf8) {
    out.push_back(AsciiOf(ch));
    return;
  }
  AppendUtf8(out, ch);
}

// Moves the cursor to (row, col) the shortest way the description offers:
// not at all, along the row, or anywhere.
void MoveTo(int row, int col) {
  Presenter& p = g_presenter;
  if (p.cursorKnown && p.row == row && p.col == col) return;
  std::string best = Expanded(tiparm(cursor_address, row, col));
  if (p.cursorKnown && p.row == row && Described(column_address)) {
    const std::string along = Expanded(tiparm(column_address, col));
    if (along.size() < best.size()) best = along;
  }
  p.out.append(best);
  p.cursorKnown = true;
  p.row = row;
  p.col = col;
}

void WriteCell(int row, int col, const Cell& cell) {
  Presenter& p = g_presenter;
  // A terminal that scrolls on its last cell keeps that cell as it was.
  if (p.lastCellScrolls && row == p.sent.Rows() - 1 && col == p.sent.Cols() - 1) return;
  MoveTo(row, col);
  SetPen(PenOf(cell));
  AppendCharacter(p.out, cell.ch);
  p.sent.At(row, col) = cell;
  // Past the last column the cursor waits to wrap: where it is, is unsure.
  if (++p.col >= p.sent.Cols()) p.cursorKnown = false;
}

// Blanks `count` cells from (row, col) on in `cell`'s pen with one sequence,
// where that is shorter than writing them; the cursor stays.
bool EraseRun(int row, int col, int count, const Cell& cell) {
  Presenter& p = g_presenter;
  if (count < 4 || cell.ch != ' ' || !Described(erase_chars)) return false;
  const Pen pen = PenOf(cell);
  // Erased cells take the background, never an attribute.
  if ((pen.attrs & ~A_BOLD) != 0 || (pen.bg >= 0 && !p.erasesInColour)) return false;
  const std::string erase = Expanded(tiparm(erase_chars, count));
  if (erase.size() >= static_cast<std::size_t>(count)) return false;
  MoveTo(row, col);
  SetPen(pen);
  p.out.append(erase);
  for (int x = col; x < col + count; ++x) p.sent.At(row, x) = cell;
  return true;
}

void ClearTerminal(int cols, int rows) {
  Presenter& p = g_presenter;
  SetPen(Pen{});
  Emit(clear_screen);
  p.sent = CellGrid(cols, rows);
  p.cursorKnown = true;
  p.row = 0;
  p.col = 0;
}

const char* LookString(CursorLook look) {
  switch (look) {
    case CursorLook::kHidden:
      return cursor_invisible;
    case CursorLook::kNormal:
      return cursor_normal;
    case CursorLook::kVeryVisible:
      return Described(cursor_visible) ? cursor_visible : cursor_normal;
  }
  return cursor_normal;
}

// Chooses the colour model and the character encoding once the terminal is
// known.
void StartPresenter(bool utf8) {
  Presenter& p = g_presenter;
  p = Presenter{};
  p.utf8 = utf8;
  // A user who set NO_COLOR gets the monochrome attributes.
  const char* noColour = std::getenv("NO_COLOR");
  if ((noColour != nullptr && noColour[0] != '\0') || !has_colors() || start_color() == ERR ||
      COLORS < 8) {
    p.model = ColourModel::kMono;
  } else {
    p.model = COLORS >= 16 ? ColourModel::kSixteen : ColourModel::kEight;
    use_default_colors();
  }
  p.ansi = p.model != ColourModel::kMono && AnsiDescribed();
  p.erasesInColour = back_color_erase;
  p.lastCellScrolls = auto_right_margin && !eat_newline_glitch;
}

// Whether a megabyte could be had now.
bool MemoryToSpare() {
  void* volatile probe = std::malloc(std::size_t{1} << 20);
  const bool got = probe != nullptr;
  std::free(probe);
  return got;
}

// Why curses could not start on a terminal: no description of its type, or
// too little memory (to read the description, or for the rest).
StartResult WhyNoScreen() {
  const char* const type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return StartResult::kUnknownTerminal;
  int error = 0;
  if (setupterm(type, STDOUT_FILENO, &error) == OK) {
    del_curterm(cur_term);
    return StartResult::kNoMemory;
  }
  // 0: no such type. -1: no terminal database could be read, or no memory
  // to read it into.
  return error == 0 || MemoryToSpare() ? StartResult::kUnknownTerminal : StartResult::kNoMemory;
}

// Curses sets the terminal's keypad and meta modes through this pad; the
// program reads the terminal itself. Global like the presenter: CloseTerminal
// lets them go.
WINDOW* g_input = nullptr;
SCREEN* g_screen = nullptr;

void PlainPen() {
  SetPen(Pen{});
  Flush();
}

}  // namespace

StartResult OpenTerminal(bool utf8) {
  g_screen = newterm(nullptr, stdout, stdin);
  if (g_screen == nullptr) return WhyNoScreen();
  if (cursor_address == nullptr) {
    // A terminal that can only write line after line: nothing has been sent
    // to it yet.
    endwin();
    delscreen(g_screen);
    g_screen = nullptr;
    return StartResult::kCannotPlaceCursor;
  }
  // Until curses has once left and come back, it flushes its output at every
  // cursor move.
  endwin();
  doupdate();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  g_input = newpad(1, 1);
  if (g_input == nullptr) {
    endwin();
    delscreen(g_screen);
    g_screen = nullptr;
    return StartResult::kNoMemory;
  }
  keypad(g_input, TRUE);
  meta(g_input, TRUE);
  StartPresenter(utf8);
  mousemask(BUTTON1_PRESSED | BUTTON3_PRESSED | BUTTON4_PRESSED
#ifdef BUTTON5_PRESSED
                | BUTTON5_PRESSED
#endif
            ,
            nullptr);
  mouseinterval(0);
  // Whatever curses still holds goes out now; RedrawAll clears the screen.
  doupdate();
  return StartResult::kStarted;
}

void CloseTerminal() {
  Presenter& p = g_presenter;
  // Leave the screen blank in the terminal's own colours, cursor at the top.
  SetPen(Pen{});
  if (p.look != CursorLook::kNormal) Emit(cursor_normal);
  p.look = CursorLook::kNormal;
  Flush();
  p.sent = CellGrid();
  if (g_input != nullptr) {
    delwin(g_input);
    g_input = nullptr;
  }
  doupdate();
  mousemask(0, nullptr);
  endwin();
  if (Described(meta_on) && Described(meta_off)) putp(meta_off);
  // A terminal without an alternate screen is left cleared, cursor home.
  if (exit_ca_mode == nullptr && clear_screen != nullptr) putp(clear_screen);
  // A terminal whose saved cursor holds its visibility, and shares it with
  // the normal screen's, may bring back a hidden cursor when the normal
  // screen returns. Show it again there.
  if (cursor_normal != nullptr) putp(cursor_normal);
  fflush(stdout);
}

std::vector<KeySequence> DescribedKeys() {
  const std::pair<const char*, KeyCode> named[] = {
      {key_up, key::kUp},       {key_down, key::kDown},    {key_left, key::kLeft},
      {key_right, key::kRight}, {key_ppage, key::kPageUp}, {key_npage, key::kPageDown},
      {key_home, key::kHome},   {key_a1, key::kHome},      {key_end, key::kEnd},
      {key_c1, key::kEnd},      {key_select, key::kEnd},   {key_dc, key::kDelete},
      {key_ic, key::kInsert},   {key_f1, key::kF1},        {key_f2, key::kF2},
      {key_f3, key::kF3},       {key_enter, key::kEnter},  {key_backspace, key::kBackspace},
  };
  std::vector<KeySequence> keys;
  for (const auto& [bytes, code] : named) {
    if (Described(bytes)) keys.push_back({bytes, code});
  }
  return keys;
}

std::vector<const char*> GiveBackStrings() {
  return {
      exit_attribute_mode,
      key_mouse != nullptr ? "\033[?1000l\033[?1002l\033[?1003l\033[?1006l" : nullptr,
      keypad_local,
      // Curses turns meta mode on with the keypad and never off again.
      Described(meta_on) && Described(meta_off) ? meta_off : nullptr,
      exit_ca_mode,
      // After the normal screen: see CloseTerminal.
      cursor_normal,
  };
}

int TerminalCols() {
  return COLS;
}

int TerminalRows() {
  return LINES;
}

void ResizeTerminal(int cols, int rows) {
  if (cols != COLS || rows != LINES) resizeterm(rows, cols);
}

void ShowNotice(const std::vector<std::string>& notice) {
  PlainPen();
  Emit(clear_screen);
  // Each line in its own place: a terminal may keep a scroll region from its
  // old size, in which line feeds would scroll the notice away.
  int row = 0;
  for (const std::string& line : notice) {
    Emit(tiparm(cursor_address, row, 0));
    g_presenter.out.append(line);
    ++row;
  }
  g_presenter.cursorKnown = false;
  Flush();
}

void LeaveScreen() {
  Presenter& p = g_presenter;
  // The normal screen gets the terminal's own pen and cursor.
  const CursorLook look = p.look;
  ShowCursor(CursorLook::kNormal);
  p.lookAway = look;
  PlainPen();
  def_prog_mode();
  endwin();
  std::fflush(stdout);
}

void TakeScreenBack() {
  reset_prog_mode();
  doupdate();  // back to the full screen
  RedrawAll();
  ShowCursor(g_presenter.lookAway);
}

void WriteOutside(std::string_view line) {
  LeaveScreen();
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputs("\r\n", stdout);
  std::fflush(stdout);
  TakeScreenBack();
}

void Present(const CellGrid& screen, const ScreenLook& look) {
  Presenter& p = g_presenter;
  p.brightBackground = look.brightBackground;
  // The terminal keeps what it showed where both sizes meet.
  if (p.sent.Cols() != screen.Cols() || p.sent.Rows() != screen.Rows()) {
    p.sent.Resize(screen.Cols(), screen.Rows());
    p.cursorKnown = false;
  }
  for (int y = 0; y < screen.Rows(); ++y) {
    for (int x = 0; x < screen.Cols();) {
      const Cell& cell = screen.At(y, x);
      if (cell == p.sent.At(y, x)) {
        ++x;
        continue;
      }
      // A run of the same blank may go out as one erase.
      int run = 1;
      while (x + run < screen.Cols() && screen.At(y, x + run) == cell) ++run;
      if (EraseRun(y, x, run, cell)) {
        x += run;
        continue;
      }
      WriteCell(y, x, cell);
      ++x;
    }
  }
  if (!look.cursorHidden) {
    MoveTo(std::clamp(screen.CursorRow(), 0, std::max(0, screen.Rows() - 1)),
           std::clamp(screen.CursorCol(), 0, std::max(0, screen.Cols() - 1)));
  }
  // Between updates the terminal keeps its own pen: whatever else writes to
  // it (a stop, a line outside) writes plainly.
  SetPen(Pen{});
  Flush();
}

void RedrawAll() {
  ClearTerminal(COLS, LINES);
  // The cursor's look as the program set it, whatever came in between.
  Emit(LookString(g_presenter.look));
  Flush();
}

void ShowCursor(CursorLook look) {
  Presenter& p = g_presenter;
  if (look == p.look) return;
  Emit(LookString(look));
  p.look = look;
  Flush();
}

void Bell() {
  Emit(bell);
  Flush();
}

}  // namespace kalvor::ui::detail
