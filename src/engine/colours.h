// The program's two colour sets.
#pragma once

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

// Every unit list and the value field: bright white on dark grey.
inline constexpr ui::ColourSet kUnitListColours{
    .text = {0x8F, 0x07},
    .frame = {0x8F, 0x07},
    .title = {0x8F, 0x07},
    .highlight = {0x1F, 0x70},
    .scrollBar = {0x70, 0x70},
};

// The to-phase's frame and titles.
inline constexpr ui::Attr kToPhaseAttr{0x0A, 0x07};

}  // namespace kalvor::engine
