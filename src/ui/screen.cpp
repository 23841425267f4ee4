#include "ui/screen.h"

#include <cstdio>
#include <deque>
#include <vector>

#include "ui/terminal_side.h"
#include "ui/window.h"

namespace kalvor::ui {
namespace {

struct HotRegion {
  const void* owner;
  int row;
  int firstCol;
  int lastCol;
  KeyCode key;
};

// The screen over whichever terminal is attached.
struct Display {
  TerminalSide* side = nullptr;
  int cols = 0;
  int rows = 0;
  std::deque<KeyEvent> pending;
  std::vector<HotRegion> hotRegions;
  CursorLook cursor = CursorLook::kNormal;
  // What the screen shows: the windows, fields and notes, and the grid they
  // make.
  Compositor layers;
  CellGrid composed;
};

Display& TheDisplay() {
  static Display display;
  return display;
}

KeyEvent NextKey() {
  Display& d = TheDisplay();
  for (;;) {
    // A key pushed meanwhile (Alt-X while the terminal was too small) comes first.
    if (!d.pending.empty()) {
      const KeyEvent key = d.pending.front();
      d.pending.pop_front();
      return key;
    }
    if (const auto key = d.side->NextKey(-1)) return *key;
  }
}

}  // namespace

void AttachTerminal(TerminalSide* side) {
  Display& d = TheDisplay();
  d.side = side;
  d.pending.clear();
  d.hotRegions.clear();
  if (side == nullptr) {
    d.cols = 0;
    d.rows = 0;
  }
}

void ScreenResized(int cols, int rows) {
  Display& d = TheDisplay();
  const bool changed = cols != d.cols || rows != d.rows;
  d.cols = cols;
  d.rows = rows;
  if (changed) RefitWindows();
}

std::string TooSmallNotice(int cols, int rows, int needCols, int needRows) {
  char text[256];
  std::snprintf(text, sizeof text,
                "Kalvor needs a terminal of at least %d columns and %d rows; this one has %d "
                "columns and %d rows. Enlarge the terminal to go on, or press Alt-X to leave.",
                needCols, needRows, cols, rows);
  return text;
}

int ScreenCols() {
  return TheDisplay().cols;
}
int ScreenRows() {
  return TheDisplay().rows;
}

KeyEvent ReadKey() {
  Display& d = TheDisplay();
  if (!d.pending.empty()) {
    d.side->CheckTermination();
    const KeyEvent key = d.pending.front();
    d.pending.pop_front();
    return key;
  }
  Refresh();
  return NextKey();
}

bool InputPending() {
  Display& d = TheDisplay();
  if (!d.pending.empty()) return true;
  if (const auto key = d.side->NextKey(0)) {
    d.pending.push_back(*key);
    return true;
  }
  return !d.pending.empty();
}

void WaitForInput() {
  Display& d = TheDisplay();
  if (!d.pending.empty()) return;
  Refresh();
  const KeyEvent key = NextKey();
  d.pending.push_back(key);
}

void PushKey(KeyEvent key) {
  TheDisplay().pending.push_back(key);
}

void WriteLineOutside(std::string_view line) {
  Display& d = TheDisplay();
  if (d.side == nullptr) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return;
  }
  Refresh();
  d.side->WriteLineOutside(line);
  Refresh();
}

void AddHotRegion(const void* owner, int row, int firstCol, int lastCol, KeyCode key) {
  TheDisplay().hotRegions.push_back({owner, row, firstCol, lastCol, key});
}

void RemoveHotRegions(const void* owner) {
  std::erase_if(TheDisplay().hotRegions,
                [owner](const HotRegion& region) { return region.owner == owner; });
}

KeyCode HotKeyAt(int row, int col) {
  for (const HotRegion& region : TheDisplay().hotRegions) {
    if (region.row == row && col >= region.firstCol && col <= region.lastCol) return region.key;
  }
  return key::kNone;
}

Compositor& ScreenLayers() {
  return TheDisplay().layers;
}

void Refresh() {
  Display& d = TheDisplay();
  if (d.side == nullptr || d.cols <= 0 || d.rows <= 0) return;
  CellGrid& screen = d.composed;
  if (screen.Cols() != d.cols || screen.Rows() != d.rows) screen = CellGrid(d.cols, d.rows);
  d.layers.Compose(screen);
  d.side->Present(screen, d.cursor == CursorLook::kHidden);
}

void SetCursorLook(CursorLook look) {
  Display& d = TheDisplay();
  if (d.side != nullptr) d.side->SetCursorLook(look);
  d.cursor = look;
}

CursorLook CurrentCursorLook() {
  return TheDisplay().cursor;
}

void HideCursor() {
  SetCursorLook(CursorLook::kHidden);
}

void NormalCursor() {
  SetCursorLook(CursorLook::kNormal);
}

void Beep() {
  if (TheDisplay().side != nullptr) TheDisplay().side->Beep();
}

}  // namespace kalvor::ui
