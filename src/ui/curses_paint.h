// Drawing the program's bytes and attributes into curses windows. Internal to
// ui/: the only header that brings curses in.
#pragma once

#include <ncursesw/curses.h>

#include <string_view>

#include "ui/attribute.h"

namespace kalvor::ui::detail {

struct CursesAttr {
  attr_t attrs;
  short pair;
};

// The curses attributes and colour pair that show `attr` on this terminal.
CursesAttr ToCurses(Attr attr);
// Chooses the colour model once the terminal is known.
void InitColours();
void ResetColourCache();

// One cell: the program's byte `ch` drawn in `attr`.
void PutCell(WINDOW* win, int y, int x, unsigned char ch, Attr attr);
// Bytes from (y, x) on, at most `maxWidth` cells, clipped at the window edge.
void PutText(WINDOW* win, int y, int x, std::string_view text, Attr attr, int maxWidth = 1 << 30);
// `count` copies of `ch` from (y, x) on.
void FillCells(WINDOW* win, int y, int x, int count, unsigned char ch, Attr attr);

bool Utf8Terminal();
void SetUtf8Terminal(bool on);

}  // namespace kalvor::ui::detail
