// Framed windows placed by their interior, with titles, labels, a shadow and
// an optional scroll bar. A window is a layer of cells on the screen:
// destroying it takes it off the screen and shows again what it covered.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/attribute.h"
#include "ui/compositor.h"
#include "ui/keys.h"

namespace kalvor::ui {

// Interior corners, 1-based screen columns (x) and rows (y), inclusive. The
// frame lies one cell outside.
struct Box {
  int x1 = 1;
  int y1 = 1;
  int x2 = 1;
  int y2 = 1;
  constexpr int Width() const { return x2 - x1 + 1; }
  constexpr int Height() const { return y2 - y1 + 1; }
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

// Where a window lies on a screen of `cols` x `rows`: its interior.
using ScreenRule = std::function<Box(int cols, int rows)>;

enum class TitlePlace { kTopCentre = 3, kBottomCentre = 6, kBottomRight = 7 };
enum class Corner { kTopLeft = 0, kBottomLeft = 1, kTopRight = 2, kBottomRight = 3 };
enum class Shadow { kNone = -1, kSeeThrough = 0, kSolid = 1 };

// Frame characters in the order top-left, bottom-left, top-right,
// bottom-right, top, bottom, left, right.
using FrameChars = std::array<unsigned char, 8>;
inline constexpr FrameChars kDoubleTopFrame = {0xD5, 0xD4, 0xB8, 0xBE, 0xCD, 0xCD, 0xB3, 0xB3};
inline constexpr FrameChars kSingleFrame = {0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xC4, 0xB3, 0xB3};

class Screen;

class Window {
 public:
  // A window on `screen`, which outlives it.
  Window(Screen& screen, Box interior, const ColourSet& colours);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // Whether the window could be built (it fits the screen).
  bool Ok() const { return ok_; }
  // From now on the window follows the screen's size: whenever it changes,
  // the window takes the box of `rule` for the new size, keeping what it
  // shows.
  void FollowScreen(ScreenRule rule);
  const Box& Interior() const { return interior_; }
  const ColourSet& Colours() const { return colours_; }
  // The screen the window lies on.
  Screen& TheScreen() const { return *screen_; }

  // Returns the title's index (0 for the first).
  int AddTitle(std::string_view text, TitlePlace place);
  void ReplaceTitle(int index, std::string_view text);
  void SetTitleColour(int index, Attr attr);
  // A label on the frame; with a key, a left click on it does what the key
  // does while the window shows.
  void AddFrameLabel(std::string_view text, Corner corner, int dx, int dy, Attr attr,
                     KeyCode key = key::kNone);
  void SetFrameColour(Attr attr);
  void SetFrameChars(const FrameChars& chars);
  void SetShadow(Shadow kind);
  void SetFillChar(unsigned char ch) { fill_ = ch; }
  // A scroll bar on the right edge of the frame; `position` in 0..range.
  void SetScrollBar(bool on);
  void SetScrollPosition(long position, long range);

  // Puts the window on top of every other one, drawn afresh.
  void Show();
  // Takes the window off the screen; what it covered shows again.
  void Hide();
  bool Visible() const { return visible_; }
  // Fills the interior with the fill character.
  void Clear();

  // Text at an interior position (1-based row and column).
  void WriteAt(std::string_view text, int row, int col, Attr attr);
  void WriteCentred(std::string_view text, int row, Attr attr);

 protected:
  // Moves the window to a new interior (the list refits itself this way).
  void SetInterior(Box interior);
  // Takes the box of a new screen size, keeping what the window shows; a
  // list refits its items within it. Drawn at the next Show.
  virtual void Relayout(const Box& box);
  // Draws the interior's content; the base window keeps what was written.
  virtual void DrawInterior() {}
  void DrawFrame();
  // Text at an interior cell, 0-based, clipped at the interior's edge.
  void PutInterior(int row, int col, std::string_view text, Attr attr, int maxWidth);
  void PutInteriorCell(int row, int col, unsigned char ch, Attr attr);
  // Whether (row, col), 1-based on the screen, is in the interior; and where.
  bool ScreenToInterior(int row, int col, int& iRow, int& iCol) const;
  // Where a click on the scroll bar landed: an arrow, or a place on the track.
  struct ScrollBarClick {
    enum Part { kBackArrow, kForwardArrow, kTrack } part;
    int place;   // on the track: 0 at its top
    int length;  // cells of the track
    // The value in 0..last that the place on the track stands for.
    int Along(int last) const { return place * last / (length > 1 ? length - 1 : 1); }
  };
  // Whether (row, col), 1-based on the screen, is on the scroll bar, and where.
  bool OnScrollBar(int row, int col, ScrollBarClick& click) const;

 private:
  struct Title {
    std::string text;
    TitlePlace place;
    Attr attr;
  };
  struct Label {
    std::string text;
    Corner corner;
    int dx;
    int dy;
    Attr attr;
    KeyCode key;
  };
  void Build();
  void PlaceShadow();
  // Draws the interior and the frame into the window's cells.
  void Draw();
  // Where a label lies on the frame, 0-based in the window; false when off it.
  bool LabelPlace(const Label& label, int& y, int& x) const;
  void RegisterLabelClicks();

  Box interior_;
  ColourSet colours_;
  Attr frameAttr_;
  FrameChars frameChars_ = kDoubleTopFrame;
  std::vector<Title> titles_;
  std::vector<Label> labels_;
  Shadow shadow_ = Shadow::kNone;
  unsigned char fill_ = ' ';
  bool scrollBar_ = false;
  long scrollPosition_ = 0;
  long scrollRange_ = 0;
  bool visible_ = false;
  bool ok_ = false;
  Screen* screen_;
  Layer layer_;
  ScreenRule rule_;

  friend class Screen;  // refits its windows to a new size
};

}  // namespace kalvor::ui
