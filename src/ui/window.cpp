/*
 * Keeps a framed window as a layer of screen cells placed by its interior box, with the frame one
 * cell outside it. The constructor registers the window with the screen, then Build places the
 * layer and its shadow. Show calls Draw, which draws the interior, then the frame with its scroll
 * bar, titles and labels, and then registers the label clicks. Title, label, frame and scroll-bar
 * setters redraw the frame at once only while the window is visible. Hide and the destructor take
 * the window's click regions off the screen.
 */
#include "ui/window.h"

#include <algorithm>
#include <cmath>

#include "ui/screen.h"

namespace kalvor::ui {

namespace {

// Shadows: see-through shows what lies under it dimmed; solid is black.
constexpr Attr kSeeThroughShadow{0x08, 0x07};
constexpr Attr kSolidShadow{0x00, 0x00};

}  // namespace

// When the box does not fit, Build leaves ok_ false, so Clear here does nothing and Show never
// shows the window.
Window::Window(Screen& screen, Box interior, const ColourSet& colours)
    : interior_(interior),
      colours_(colours),
      frameAttr_(colours.frame),
      screen_(&screen),
      layer_(screen.Layers()) {
  screen_->AddWindow(this);
  Build();
  Clear();
}

Window::~Window() {
  if (visible_) Hide();
  // Runs whether or not Hide ran, so the screen keeps no click region that names this window once
  // it is gone.
  screen_->RemoveHotRegions(this);
  screen_->RemoveWindow(this);
}

void Window::FollowScreen(ScreenRule rule) {
  rule_ = std::move(rule);
}

void Window::Build() {
  // The frame needs one cell on each side: on an 80 x 25 screen the largest interior is {2, 2, 79,
  // 24}. The shadow does not have to fit, because PlaceShadow cuts it.
  if (interior_.Width() < 1 || interior_.Height() < 1 || interior_.x1 < 2 || interior_.y1 < 2 ||
      interior_.x2 + 1 > screen_->Cols() || interior_.y2 + 1 > screen_->Rows()) {
    // A box that does not fit keeps the window where it was, if anywhere.
    return;
  }
  // Row, column, width, height, all 0-based. Interior {10, 5, 29, 14} gives a 22 x 12 layer at row
  // 3, column 8.
  layer_.Place(interior_.y1 - 2, interior_.x1 - 2, interior_.Width() + 2, interior_.Height() + 2);
  // ok_ is never set back to false, so a later box that does not fit leaves the window working
  // where it was.
  ok_ = true;
  PlaceShadow();
}

void Window::PlaceShadow() {
  if (shadow_ == Shadow::kNone || !Ok()) {
    layer_.SetShadow(std::nullopt);
    return;
  }
  // One row below and two columns right of the frame, cut at the screen edge.
  ShadowArea area;
  // In 0-based screen cells this is the frame moved down 1 and right 2. For interior {10, 5, 29,
  // 14} the frame spans rows 3..14 and columns 8..29, and the shadow spans rows 4..15 and columns
  // 10..31.
  area.top = interior_.y1 - 1;
  area.left = interior_.x1;
  area.bottom = std::min(interior_.y2 + 1, screen_->Rows() - 1);
  area.right = std::min(interior_.x2 + 2, screen_->Cols() - 1);
  area.seeThrough = shadow_ == Shadow::kSeeThrough;
  area.attr = area.seeThrough ? kSeeThroughShadow : kSolidShadow;
  if (area.bottom < area.top || area.right < area.left) {
    layer_.SetShadow(std::nullopt);
  } else {
    layer_.SetShadow(area);
  }
}

int Window::AddTitle(std::string_view text, TitlePlace place) {
  titles_.push_back({std::string(text), place, colours_.title});
  if (visible_) DrawFrame();
  // Titles are never removed, so an index stays valid for the window's life.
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

// dx and dy count from the chosen corner cell of the whole window, frame included. With the
// bottom-right corner of a 22 x 12 window, dx -5 and dy 0 give y 11 and x 16.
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
  // Clears this window's regions first, so calling this again never registers a label twice.
  screen_->RemoveHotRegions(this);
  for (const Label& label : labels_) {
    int y = 0;
    int x = 0;
    if (label.key == key::kNone || label.text.empty() || !LabelPlace(label, y, x)) continue;
    // Screen cells, 1-based; the frame's corner lies one cell outside the interior.
    const int row = interior_.y1 - 1 + y;
    const int first = interior_.x1 - 1 + x;
    // Window column 0 is screen column x1 - 1, and the region is cut at the right frame column x2
    // + 1.
    const int last = std::min(first + static_cast<int>(label.text.size()) - 1, interior_.x2 + 1);
    screen_->AddHotRegion(this, row, first, last, label.key);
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
  PlaceShadow();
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
  CellGrid& w = layer_.Cells();
  const int height = w.Rows();
  const int width = w.Cols();
  const auto& fc = frameChars_;
  w.Put(0, 0, fc[0], frameAttr_);
  w.Put(height - 1, 0, fc[1], frameAttr_);
  w.Put(0, width - 1, fc[2], frameAttr_);
  w.Put(height - 1, width - 1, fc[3], frameAttr_);
  w.Fill(0, 1, width - 2, fc[4], frameAttr_);
  w.Fill(height - 1, 1, width - 2, fc[5], frameAttr_);
  for (int y = 1; y < height - 1; ++y) {
    w.Put(y, 0, fc[6], frameAttr_);
    w.Put(y, width - 1, fc[7], frameAttr_);
  }
  // The bar replaces the right edge, and it needs at least two interior rows to hold both arrows.
  if (scrollBar_ && height - 2 >= 2) {
    const int first = 1;
    const int last = height - 2;
    w.Put(first, width - 1, 0x1E, colours_.scrollBar);
    w.Put(last, width - 1, 0x1F, colours_.scrollBar);
    // The track is the cells between the arrows. With a 12-row window the arrows sit at rows 1 and
    // 10 and the track holds 8 cells. Position 50 of range 100 gives lround(50 * 7 / 100) = 4, so
    // the thumb is at row 6. A range of 0 keeps the thumb at the top.
    const int track = last - first - 1;
    if (track > 0) {
      int thumb = 0;
      if (scrollRange_ > 0) {
        thumb = static_cast<int>(
            std::lround(static_cast<long double>(scrollPosition_) * (track - 1) / scrollRange_));
      }
      for (int i = 0; i < track; ++i) {
        w.Put(first + 1 + i, width - 1, i == thumb ? 0xFE : 0xB0, colours_.scrollBar);
      }
    }
  }
  for (const Title& title : titles_) {
    // A title wider than the frame is cut, keeping the corners.
    const int length = std::min(static_cast<int>(title.text.size()), std::max(0, width - 2));
    // Only kTopCentre goes on the top edge; the other places use the bottom.
    const int y = title.place == TitlePlace::kTopCentre ? 0 : height - 1;
    int x = (width - length) / 2;
    // For width 22 and a 6-character title, the centre gives x 8 and bottom-right gives x 14, one
    // frame cell before the corner.
    if (title.place == TitlePlace::kBottomRight) x = std::max(0, width - 2 - length);
    w.PutText(y, x, title.text, title.attr, length);
  }
  // Labels are drawn after titles, so a label overlapping a title shows over it.
  for (const Label& label : labels_) {
    int y = 0;
    int x = 0;
    if (LabelPlace(label, y, x)) w.PutText(y, x, label.text, label.attr);
  }
}

void Window::Show() {
  if (!Ok()) return;
  Draw();
  layer_.Show();
  visible_ = true;
}

void Window::Draw() {
  // The interior first: a list sets its scroll bar's position as it draws.
  DrawInterior();
  DrawFrame();
  RegisterLabelClicks();
}

void Window::Hide() {
  if (!Ok()) return;
  layer_.Hide();
  visible_ = false;
  // With the regions removed, a click on a hidden window's label does nothing.
  screen_->RemoveHotRegions(this);
}

void Window::Clear() {
  if (!Ok()) return;
  for (int row = 0; row < interior_.Height(); ++row) {
    layer_.Cells().Fill(row + 1, 1, interior_.Width(), fill_, colours_.text);
  }
}

void Window::WriteAt(std::string_view text, int row, int col, Attr attr) {
  // Converts the 1-based row and column to the 0-based ones PutInterior takes.
  PutInterior(row - 1, col - 1, text, attr, interior_.Width());
}

void Window::WriteCentred(std::string_view text, int row, Attr attr) {
  // A 6-character text in a 20-wide interior starts at 0-based column 7.
  const int length = std::min(static_cast<int>(text.size()), interior_.Width());
  PutInterior(row - 1, (interior_.Width() - length) / 2, text, attr, length);
}

void Window::PutInterior(int row, int col, std::string_view text, Attr attr, int maxWidth) {
  if (!Ok() || row < 0 || row >= interior_.Height() || col < 0) return;
  layer_.Cells().PutText(row + 1, col + 1, text, attr, std::min(maxWidth, interior_.Width() - col));
}

void Window::PutInteriorCell(int row, int col, unsigned char ch, Attr attr) {
  if (!Ok() || row < 0 || row >= interior_.Height() || col < 0 || col >= interior_.Width()) return;
  layer_.Cells().Put(row + 1, col + 1, ch, attr);
}

void Window::SetInterior(Box interior) {
  if (interior == interior_) return;
  interior_ = interior;
  const bool wasVisible = visible_;
  Build();
  // The base window's written text is cleared, and Show redraws it at the new place when the
  // window was visible.
  Clear();
  if (wasVisible) Show();
}

void Window::Relayout(const Box& box) {
  if (box == interior_) return;
  const bool wasOk = Ok();
  // A copy taken before Build, because Build re-places the layer and its cells no longer hold the
  // old size.
  const CellGrid old = layer_.Cells();
  interior_ = box;
  Build();
  Clear();
  if (!wasOk || !Ok()) return;
  // What the interior showed, as far as it still fits.
  CellGrid& cells = layer_.Cells();
  // Copies only interior cells, aligned at the top left. For example, 12 old rows and 8 new ones
  // copy rows 1..6. The frame is redrawn at the next Show.
  const int lastRow = std::min(old.Rows(), cells.Rows()) - 2;
  const int lastCol = std::min(old.Cols(), cells.Cols()) - 2;
  for (int row = 1; row <= lastRow; ++row) {
    for (int col = 1; col <= lastCol; ++col) cells.At(row, col) = old.At(row, col);
  }
}

bool Window::ScreenToInterior(int row, int col, int& iRow, int& iCol) const {
  // Screen cell (y1, x1) becomes interior (0, 0).
  iRow = row - interior_.y1;
  iCol = col - interior_.x1;
  return iRow >= 0 && iRow < interior_.Height() && iCol >= 0 && iCol < interior_.Width();
}

bool Window::OnScrollBar(int row, int col, ScrollBarClick& click) const {
  // The bar lies on the right frame column beside the interior rows, the same cells DrawFrame
  // uses.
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
    // A 10-row interior gives 8 track cells. A click at row y1 + 4 is place 3, and Along(99) gives
    // 3 * 99 / 7 = 42.
    click = {ScrollBarClick::kTrack, offset - 1, length - 2};
  }
  return true;
}

}  // namespace kalvor::ui
