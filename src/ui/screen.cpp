/*
 * Keeps a queue of pending keys in front of the attached TerminalSide, merges its layers into one
 * grid that Refresh hands to that side, and passes size changes on to its windows. Attach keeps
 * the screen and the side pointing at each other, one pair at a time. Every read that must wait
 * refreshes first, so each change is shown before the program waits.
 */
#include "ui/screen.h"

#include <cstdio>

#include "ui/terminal_side.h"
#include "ui/window.h"

namespace kalvor::ui {

Screen::Screen() = default;

Screen::~Screen() {
  Attach(nullptr);
}

void Screen::Attach(TerminalSide* side) {
  // The old side forgets this screen, and a side still held by another screen is taken from that
  // screen first.
  if (side_ != nullptr) side_->screen_ = nullptr;
  side_ = side;
  if (side != nullptr) {
    if (side->screen_ != nullptr && side->screen_ != this) side->screen_->Attach(nullptr);
    side->screen_ = this;
  }
  // Queued keys and hot regions belong to the old terminal; the size is reset only on detaching,
  // and Resized sets it otherwise.
  pending_.clear();
  hotRegions_.clear();
  if (side == nullptr) {
    cols_ = 0;
    rows_ = 0;
  }
}

void Screen::Resized(int cols, int rows) {
  const bool changed = cols != cols_ || rows != rows_;
  cols_ = cols;
  rows_ = rows;
  // Only a real change refits: Resized(80, 24) called twice refits once.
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

KeyEvent Screen::NextKey() {
  for (;;) {
    // A key pushed meanwhile (Alt-X while the terminal was too small) comes first.
    if (!pending_.empty()) {
      const KeyEvent key = pending_.front();
      pending_.pop_front();
      return key;
    }
    // A wait may end with no key, so the loop waits again.
    if (const auto key = side_->NextKey(-1)) return *key;
  }
}

KeyEvent Screen::ReadKey() {
  if (!pending_.empty()) {
    // Even with a key queued, a request to end is still checked.
    side_->CheckTermination();
    const KeyEvent key = pending_.front();
    pending_.pop_front();
    return key;
  }
  Refresh();
  return NextKey();
}

bool Screen::InputPending() {
  if (!pending_.empty()) return true;
  // A zero timeout only looks; a key found is queued so that ReadKey still returns it.
  if (const auto key = side_->NextKey(0)) {
    pending_.push_back(*key);
    return true;
  }
  return !pending_.empty();
}

void Screen::WaitForInput() {
  if (!pending_.empty()) return;
  Refresh();
  const KeyEvent key = NextKey();
  pending_.push_back(key);
}

void Screen::PushKey(KeyEvent key) {
  pending_.push_back(key);
}

void Screen::WriteLineOutside(std::string_view line) {
  if (side_ == nullptr) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return;
  }
  Refresh();
  side_->WriteLineOutside(line);
  // Refreshing before and after keeps the full screen current around the line written past it.
  Refresh();
}

void Screen::AddHotRegion(const void* owner, int row, int firstCol, int lastCol, KeyCode key) {
  hotRegions_.push_back({owner, row, firstCol, lastCol, key});
}

void Screen::RemoveHotRegions(const void* owner) {
  std::erase_if(hotRegions_, [owner](const HotRegion& region) { return region.owner == owner; });
}

KeyCode Screen::HotKeyAt(int row, int col) const {
  for (const HotRegion& region : hotRegions_) {
    // Where regions overlap, the one added first wins.
    if (region.row == row && col >= region.firstCol && col <= region.lastCol) return region.key;
  }
  return key::kNone;
}

void Screen::Refresh() {
  // Nothing is drawn without a terminal or a size; the grid is made anew only when the size
  // changed.
  if (side_ == nullptr || cols_ <= 0 || rows_ <= 0) return;
  if (composed_.Cols() != cols_ || composed_.Rows() != rows_) composed_ = CellGrid(cols_, rows_);
  layers_.Compose(composed_);
  side_->Present(composed_, {cursor_ == CursorLook::kHidden, brightBackground_});
}

void Screen::SetCursorLook(CursorLook look) {
  if (side_ != nullptr) side_->SetCursorLook(look);
  // Kept even with no terminal, for Refresh's hidden-cursor flag.
  cursor_ = look;
}

void Screen::Beep() {
  if (side_ != nullptr) side_->Beep();
}

void Screen::RemoveWindow(Window* window) {
  std::erase(windows_, window);
}

void Screen::RefitWindows() {
  for (Window* window : windows_) {
    // Windows without a rule keep their box.
    if (window->rule_) window->Relayout(window->rule_(cols_, rows_));
  }
  // Drawn again where each lies among the others.
  for (Window* window : windows_) {
    if (window->Visible()) window->Draw();
  }
}

}  // namespace kalvor::ui
