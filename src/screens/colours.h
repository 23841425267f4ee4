// The program's colours: every attribute it draws with, named by what it
// draws. A colour attribute and its monochrome twin (see ui/attribute.h).
#pragma once

#include <array>

#include "ui/attribute.h"

namespace kalvor::engine {

// The main window, the class menu, the notation list, help and the shared
// windows: black on light grey.
inline constexpr ui::ColourSet kMainColours{
    .text = {0x70, 0x70},
    .frame = {0x70, 0x70},
    .title = {0x70, 0x70},
    .highlight = {0x1F, 0x07},
    .scrollBar = {0x70, 0x70},
};

// The main window's frame labels: the key (" F1 ") and what it does ("Help ").
inline constexpr ui::Attr kKeyLabelAttr{0x1A, 0x70};
inline constexpr ui::Attr kKeyNameAttr{0x14, 0x70};

// Every unit list and the value field: bright white on dark grey.
inline constexpr ui::ColourSet kUnitListColours{
    .text = {0x8F, 0x07},
    .frame = {0x8F, 0x07},
    .title = {0x8F, 0x07},
    .highlight = {0x1F, 0x70},
    .scrollBar = {0x70, 0x70},
};

// A unit list item's text: plain, and after each of the mark bytes 0x01 (the
// SI unit), 0x02 (its decimal multiples) and 0x03.
struct ItemMarkColours {
  ui::Attr plain;
  ui::Attr si;
  ui::Attr second;
  ui::Attr third;
};
inline constexpr ItemMarkColours kUnitMarkColours{
    .plain = {0x8F, 0x07},
    .si = {0x8E, 0x0F},
    .second = {0x8B, 0x01},
    .third = {0x70, 0x70},
};

// The to-phase's frame and titles.
inline constexpr ui::Attr kToPhaseAttr{0x0A, 0x07};

// The value and result windows: the unit's name under the value or result
// (and the temperature result itself), a result, and a message in the
// result window.
inline constexpr ui::Attr kUnitNameAttr{0x70, 0x70};
inline constexpr ui::Attr kResultAttr{0x0A, 0x0F};
inline constexpr ui::Attr kMessageAttr{0xE0, 0x70};
// A message written straight onto the screen.
inline constexpr ui::Attr kScreenMessageAttr{0xE4, 0x70};
// The result's wait: a field of one character nobody sees.
inline constexpr ui::Attr kInvisibleAttr{0x77, 0x11};

// The material density window: the material's name, the headings and rules,
// the unit names, and the five values in their own colours.
inline constexpr ui::Attr kMaterialNameAttr{0xE0, 0x70};
inline constexpr ui::Attr kDensityHeadingAttr{0x70, 0x70};
inline constexpr ui::Attr kDensityUnitAttr{0x71, 0x70};
inline constexpr std::array<ui::Attr, 5> kDensityValueAttrs = {{
    {0x7A, 0x70},
    {0x7B, 0x70},
    {0x7C, 0x70},
    {0x74, 0x70},
    {0x7E, 0x70},
}};

}  // namespace kalvor::engine
