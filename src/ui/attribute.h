// Text attributes in the PC's terms, the program's native colour vocabulary.
#pragma once

#include <cstdint>

namespace kalvor::ui {

// A PC text attribute byte: background in the high nibble, foreground in the
// low nibble (bit 3 a bright foreground). Bit 7 is a bright background while
// the screen has bright backgrounds on (Screen::SetBrightBackground),
// blinking otherwise. `mono` is the attribute a display without colours uses
// instead.
struct Attr {
  std::uint8_t colour = 0x07;
  std::uint8_t mono = 0x07;
  friend constexpr bool operator==(Attr, Attr) = default;
};

// The attributes a window, a list or a field is drawn with.
struct ColourSet {
  Attr text;       // interior text and fill
  Attr frame;      // frame lines
  Attr title;      // titles on the frame
  Attr highlight;  // the highlighted item of a list, the text being edited
  Attr scrollBar;  // scroll bar track and arrows
};

}  // namespace kalvor::ui
