#include "ui/window.h"

#include <ncursesw/panel.h>

#include <algorithm>

#include "ui/curses_paint.h"
#include "ui/screen.h"

namespace kalvor::ui {

using detail::PutCell;
using detail::PutText;

namespace {

// Shadows: see-through shows what lies under it dimmed; solid is black.
constexpr Attr kSeeThroughShadow{0x08, 0x07};
constexpr Attr kSolidShadow{0x00, 0x00};

// Every window there is, for RefitWindows.
std::vector<Window*>& AllWindows() {
  static std::vector<Window*> windows;
  return windows;
}

// The user pointer of a shadow's panel; a window's own panel points to the
// window, and a panel of anything else to nothing.
char g_shadowMark;

// What the screen shows at (y, x) now, as one curses cell.
bool ScreenCell(int y, int x, cchar_t& cell) {
  return mvwin_wch(newscr, y, x, &cell) != ERR;
}

}  // namespace

struct Window::Curses {
  WINDOW* win = nullptr;
  PANEL* panel = nullptr;
  WINDOW* shadowWin = nullptr;
  PANEL* shadowPanel = nullptr;
  int shadowTop = 0;
  int shadowLeft = 0;

  ~Curses() {
    DropShadow();
    if (panel != nullptr) del_panel(panel);
    if (win != nullptr) delwin(win);
  }
  void DropShadow() {
    if (shadowPanel != nullptr) del_panel(shadowPanel);
    if (shadowWin != nullptr) delwin(shadowWin);
    shadowPanel = nullptr;
    shadowWin = nullptr;
  }
};

Window::Window(Box interior, const ColourSet& colours)
    : interior_(interior), colours_(colours), frameAttr_(colours.frame) {
  AllWindows().push_back(this);
  Build();
  Clear();
}

Window::~Window() {
  if (visible_) Hide();
  RemoveHotRegions(this);
  std::erase(AllWindows(), this);
}

void Window::FollowScreen(ScreenRule rule) {
  rule_ = std::move(rule);
}

bool Window::Ok() const {
  return curses_ && curses_->win != nullptr;
}

void Window::Build() {
  const int height = interior_.Height() + 2;
  const int width = interior_.Width() + 2;
  WINDOW* win = nullptr;
  if (interior_.Width() >= 1 && interior_.Height() >= 1 && interior_.x1 >= 2 && interior_.y1 >= 2 &&
      interior_.x2 + 1 <= ScreenCols() && interior_.y2 + 1 <= ScreenRows()) {
    win = newwin(height, width, interior_.y1 - 2, interior_.x1 - 2);
  }
  if (!curses_) curses_ = std::make_unique<Curses>();
  if (win == nullptr) return;
  if (curses_->panel != nullptr) {
    replace_panel(curses_->panel, win);
    if (curses_->win != nullptr) delwin(curses_->win);
  } else {
    curses_->panel = new_panel(win);
    hide_panel(curses_->panel);
  }
  set_panel_userptr(curses_->panel, this);
  curses_->win = win;
  if (shadow_ != Shadow::kNone) BuildShadow();
}

void Window::BuildShadow() {
  curses_->DropShadow();
  if (shadow_ == Shadow::kNone || !Ok()) return;
  // One row below and two columns right of the frame, cut at the screen edge.
  const int top = interior_.y1 - 1;
  const int left = interior_.x1;
  const int bottom = std::min(interior_.y2 + 1, ScreenRows() - 1);
  const int right = std::min(interior_.x2 + 2, ScreenCols() - 1);
  if (bottom < top || right < left) return;
  curses_->shadowWin = newwin(bottom - top + 1, right - left + 1, top, left);
  if (curses_->shadowWin == nullptr) return;
  curses_->shadowTop = top;
  curses_->shadowLeft = left;
  curses_->shadowPanel = new_panel(curses_->shadowWin);
  set_panel_userptr(curses_->shadowPanel, &g_shadowMark);
  hide_panel(curses_->shadowPanel);
}

void Window::DrawShadow() {
  WINDOW* sw = curses_->shadowWin;
  if (sw == nullptr) return;
  const int rows = getmaxy(sw);
  const int cols = getmaxx(sw);
  if (shadow_ == Shadow::kSeeThrough) update_panels();  // what lies under, in newscr
  const auto ca = detail::ToCurses(shadow_ == Shadow::kSolid ? kSolidShadow : kSeeThroughShadow);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) {
      cchar_t cell;
      wchar_t wide[2] = {L' ', L'\0'};
      if (shadow_ == Shadow::kSeeThrough &&
          ScreenCell(curses_->shadowTop + y, curses_->shadowLeft + x, cell)) {
        attr_t ignoredAttrs;
        short ignoredPair;
        wchar_t under[CCHARW_MAX + 1] = {};
        if (getcchar(&cell, under, &ignoredAttrs, &ignoredPair, nullptr) != ERR && under[0] != 0) {
          wide[0] = under[0];
        }
      }
      setcchar(&cell, wide, ca.attrs, ca.pair, nullptr);
      mvwadd_wch(sw, y, x, &cell);
    }
  }
}

int Window::AddTitle(std::string_view text, TitlePlace place) {
  titles_.push_back({std::string(text), place, colours_.title});
  if (visible_) DrawFrame();
  return static_cast<int>(titles_.size()) - 1;
}

void Window::ReplaceTitle(int index, std::string_view text) {
  if (index < 0 || index >= static_cast<int>(titles_.size())) return;
  titles_[static_cast<std::size_t>(index)].text = std::string(text);
  if (visible_) DrawFrame();
}

void Window::SetTitleColour(int index, Attr attr) {
  if (index < 0 || index >= static_cast<int>(titles_.size())) return;
  titles_[static_cast<std::size_t>(index)].attr = attr;
  if (visible_) DrawFrame();
}

void Window::AddFrameLabel(std::string_view text, Corner corner, int dx, int dy, Attr attr,
                           KeyCode key) {
  labels_.push_back({std::string(text), corner, dx, dy, attr, key});
  if (visible_) {
    DrawFrame();
    RegisterLabelClicks();
  }
}

bool Window::LabelPlace(const Label& label, int& y, int& x) const {
  const int height = interior_.Height() + 2;
  const int width = interior_.Width() + 2;
  const bool top = label.corner == Corner::kTopLeft || label.corner == Corner::kTopRight;
  const bool left = label.corner == Corner::kTopLeft || label.corner == Corner::kBottomLeft;
  y = (top ? 0 : height - 1) + label.dy;
  x = (left ? 0 : width - 1) + label.dx;
  return y >= 0 && y < height && x >= 0 && x < width;
}

void Window::RegisterLabelClicks() {
  RemoveHotRegions(this);
  for (const Label& label : labels_) {
    int y = 0;
    int x = 0;
    if (label.key == key::kNone || label.text.empty() || !LabelPlace(label, y, x)) continue;
    // Screen cells, 1-based; the frame's corner lies one cell outside the interior.
    const int row = interior_.y1 - 1 + y;
    const int first = interior_.x1 - 1 + x;
    const int last = std::min(first + static_cast<int>(label.text.size()) - 1, interior_.x2 + 1);
    AddHotRegion(this, row, first, last, label.key);
  }
}

void Window::SetFrameColour(Attr attr) {
  frameAttr_ = attr;
  if (visible_) DrawFrame();
}

void Window::SetFrameChars(const FrameChars& chars) {
  frameChars_ = chars;
  if (visible_) DrawFrame();
}

void Window::SetShadow(Shadow kind) {
  shadow_ = kind;
  BuildShadow();
}

void Window::SetScrollBar(bool on) {
  scrollBar_ = on;
  if (visible_) DrawFrame();
}

void Window::SetScrollPosition(long position, long range) {
  scrollPosition_ = position;
  scrollRange_ = range;
  if (scrollBar_ && visible_) DrawFrame();
}

void Window::DrawFrame() {
  if (!Ok()) return;
  WINDOW* w = curses_->win;
  const int height = getmaxy(w);
  const int width = getmaxx(w);
  const auto& fc = frameChars_;
  PutCell(w, 0, 0, fc[0], frameAttr_);
  PutCell(w, height - 1, 0, fc[1], frameAttr_);
  PutCell(w, 0, width - 1, fc[2], frameAttr_);
  PutCell(w, height - 1, width - 1, fc[3], frameAttr_);
  detail::FillCells(w, 0, 1, width - 2, fc[4], frameAttr_);
  detail::FillCells(w, height - 1, 1, width - 2, fc[5], frameAttr_);
  for (int y = 1; y < height - 1; ++y) {
    PutCell(w, y, 0, fc[6], frameAttr_);
    PutCell(w, y, width - 1, fc[7], frameAttr_);
  }
  if (scrollBar_ && height - 2 >= 2) {
    const int first = 1;
    const int last = height - 2;
    PutCell(w, first, width - 1, 0x1E, colours_.scrollBar);
    PutCell(w, last, width - 1, 0x1F, colours_.scrollBar);
    const int track = last - first - 1;
    if (track > 0) {
      int thumb = 0;
      if (scrollRange_ > 0) {
        thumb = static_cast<int>(
            (static_cast<long double>(scrollPosition_) * (track - 1)) / scrollRange_ + 0.5L);
      }
      for (int i = 0; i < track; ++i) {
        PutCell(w, first + 1 + i, width - 1, i == thumb ? 0xFE : 0xB0, colours_.scrollBar);
      }
    }
  }
  for (const Title& title : titles_) {
    // A title wider than the frame is cut, keeping the corners.
    const int length = std::min(static_cast<int>(title.text.size()), std::max(0, width - 2));
    const int y = title.place == TitlePlace::kTopCentre ? 0 : height - 1;
    int x = (width - length) / 2;
    if (title.place == TitlePlace::kBottomRight) x = std::max(0, width - 2 - length);
    PutText(w, y, x, title.text, title.attr, length);
  }
  for (const Label& label : labels_) {
    int y = 0;
    int x = 0;
    if (LabelPlace(label, y, x)) PutText(w, y, x, label.text, label.attr);
  }
}

void Window::Show() {
  if (!Ok()) return;
  // The interior first: a list sets its scroll bar's position as it draws.
  DrawInterior();
  DrawFrame();
  if (curses_->shadowPanel != nullptr) {
    hide_panel(curses_->panel);
    hide_panel(curses_->shadowPanel);
    DrawShadow();
    show_panel(curses_->shadowPanel);
  }
  show_panel(curses_->panel);
  visible_ = true;
  RegisterLabelClicks();
}

void Window::Hide() {
  if (!Ok()) return;
  hide_panel(curses_->panel);
  if (curses_->shadowPanel != nullptr) hide_panel(curses_->shadowPanel);
  visible_ = false;
  RemoveHotRegions(this);
}

void Window::Clear() {
  if (!Ok()) return;
  for (int row = 0; row < interior_.Height(); ++row) {
    detail::FillCells(curses_->win, row + 1, 1, interior_.Width(), fill_, colours_.text);
  }
}

void Window::WriteAt(std::string_view text, int row, int col, Attr attr) {
  PutInterior(row - 1, col - 1, text, attr, interior_.Width());
}

void Window::WriteCentred(std::string_view text, int row, Attr attr) {
  const int length = std::min(static_cast<int>(text.size()), interior_.Width());
  PutInterior(row - 1, (interior_.Width() - length) / 2, text, attr, length);
}

void Window::PutInterior(int row, int col, std::string_view text, Attr attr, int maxWidth) {
  if (!Ok() || row < 0 || row >= interior_.Height() || col < 0) return;
  PutText(curses_->win, row + 1, col + 1, text, attr, std::min(maxWidth, interior_.Width() - col));
}

void Window::PutInteriorCell(int row, int col, unsigned char ch, Attr attr) {
  if (!Ok() || row < 0 || row >= interior_.Height() || col < 0 || col >= interior_.Width()) return;
  PutCell(curses_->win, row + 1, col + 1, ch, attr);
}

void Window::SetInterior(Box interior) {
  if (interior == interior_) return;
  interior_ = interior;
  const bool wasVisible = visible_;
  Build();
  Clear();
  if (wasVisible) Show();
}

void Window::Relayout(const Box& box) {
  if (box == interior_) return;
  WINDOW* const old = Ok() ? dupwin(curses_->win) : nullptr;
  interior_ = box;
  Build();
  Clear();
  if (old == nullptr) return;
  // What the interior showed, as far as it still fits.
  if (Ok()) {
    const int lastRow = std::min(getmaxy(old), getmaxy(curses_->win)) - 2;
    const int lastCol = std::min(getmaxx(old), getmaxx(curses_->win)) - 2;
    if (lastRow >= 1 && lastCol >= 1)
      copywin(old, curses_->win, 1, 1, 1, 1, lastRow, lastCol, FALSE);
  }
  delwin(old);
}

void RefitWindows() {
  // What shows, bottom to top: windows, and the panels of anything else
  // (an edited line, a note), which keep their place among them.
  struct Shown {
    Window* window;
    PANEL* other;
  };
  std::vector<Shown> shown;
  for (PANEL* panel = panel_above(nullptr); panel != nullptr; panel = panel_above(panel)) {
    const void* owner = panel_userptr(panel);
    if (owner == &g_shadowMark) continue;
    shown.push_back({static_cast<Window*>(const_cast<void*>(owner)), panel});
  }
  for (Window* window : AllWindows()) {
    if (window->rule_) window->Relayout(window->rule_(ScreenCols(), ScreenRows()));
  }
  for (const Shown& item : shown) {
    if (item.window == nullptr) {
      top_panel(item.other);
    } else if (item.window->Visible()) {
      item.window->Show();
    }
  }
}

bool Window::ScreenToInterior(int row, int col, int& iRow, int& iCol) const {
  iRow = row - interior_.y1;
  iCol = col - interior_.x1;
  return iRow >= 0 && iRow < interior_.Height() && iCol >= 0 && iCol < interior_.Width();
}

bool Window::OnScrollBar(int row, int col, ScrollBarClick& click) const {
  if (!scrollBar_ || col != interior_.x2 + 1 || row < interior_.y1 || row > interior_.y2) {
    return false;
  }
  const int offset = row - interior_.y1;
  const int length = interior_.Height();
  if (offset == 0) {
    click = {ScrollBarClick::kBackArrow, 0, 0};
  } else if (offset == length - 1) {
    click = {ScrollBarClick::kForwardArrow, 0, 0};
  } else {
    click = {ScrollBarClick::kTrack, offset - 1, length - 2};
  }
  return true;
}

}  // namespace kalvor::ui
