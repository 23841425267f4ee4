/*
 * Builds the LIGHT screen, where one mixed from-list (kFromUnits, 32 rows) feeds four smaller
 * to-lists, one per quantity. kToListOf pairs each from-unit by position with a place number in
 * kToLists, so choosing lux is tied to the illuminance list. Each group table contains its own
 * base at factor 1, and a from-row's factor repeats that unit's factor in its group; foot-candle,
 * for example, is 10.76391 in both kFromUnits and kIlluminanceUnits. kLightScreen joins the
 * from-list, kToListOf and kToLists. These tables must change together: adding or moving a
 * from-unit means editing kToListOf at the same position and the matching group table.
 */
#include "catalogue/light.h"

#include <array>
#include <cstdint>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::ToListSettings;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kFromUnits = {
    Unit{"apostlib"_pc,                                          Mark::kNone, 0.3183099L},
    Unit{"bougie decimales"_pc,                                  Mark::kNone, 1},
    Unit{"candella per square centimetre (cd/cm²)"_pc,           Mark::kNone, 10000},
    Unit{"candella per square foot (cd/ft²)"_pc,                 Mark::kNone, 10.76391L},
    Unit{"candella per square inch (cd/in²)"_pc,                 Mark::kNone, 1550.003L},
    Unit{"candella per square metre (cd/m²)"_pc,                 Mark::kSi,   1},
    Unit{"candles (German)"_pc,                                  Mark::kNone, 1.052631579L},
    Unit{"candles (International)"_pc,                           Mark::kNone, 1},
    Unit{"candles (Pentane)"_pc,                                 Mark::kNone, 1},
    Unit{"candles (U.K.)"_pc,                                    Mark::kNone, 1.041666667L},
    Unit{"candles per square centimetre (c/cm²)"_pc,             Mark::kNone, 10000.0005818L},
    Unit{"candles per square foot (c/ft²)"_pc,                   Mark::kNone, 10.76391012L},
    Unit{"candles per square inch (c/in²)"_pc,                   Mark::kNone, 1550.00318256L},
    Unit{"carcel units"_pc,                                      Mark::kNone, 9.61L},
    Unit{"decimal candle"_pc,                                    Mark::kNone, 1},
    Unit{"foot-candle (ft-c)"_pc,                                Mark::kNone, 10.76391L},
    Unit{"foot-lambert"_pc,                                      Mark::kNone, 3.426259L},
    Unit{"hefner candles"_pc,                                    Mark::kNone, 0.9L},
    Unit{"lambert"_pc,                                           Mark::kNone, 3183.099L},
    Unit{"lumen per square centimetre (lm/cm²)"_pc,              Mark::kNone, 10000},
    Unit{"lumen per square centimetre-steradian (lm/cm²∙sr)"_pc, Mark::kNone, 10000.00058178L},
    Unit{"lumen per square foot (lm/ft²)"_pc,                    Mark::kNone, 10.76391L},
    Unit{"lumen per square foot-streadian (lm/ft²∙sr)"_pc,       Mark::kNone, 10.763910919L},
    Unit{"lumen per square metre (lm/m²)"_pc,                    Mark::kSi,   1},
    Unit{"lux (lx)"_pc,                                          Mark::kSi,   1},
    Unit{"metre-candle (m∙c)"_pc,                                Mark::kNone, 1},
    Unit{"metre-lambert"_pc,                                     Mark::kNone, 0.3183099L},
    Unit{"millilamberts"_pc,                                     Mark::kNone, 3.183099L},
    Unit{"milliphots"_pc,                                        Mark::kNone, 10},
    Unit{"nit"_pc,                                               Mark::kNone, 1},
    Unit{"phot"_pc,                                              Mark::kNone, 10000},
    Unit{"stilb"_pc,                                             Mark::kNone, 10000},
};

// luminance; base unit candella per square metre (cd/m²)
constexpr std::array kLuminanceUnits = {
    Unit{"apostilb"_pc,                                          Mark::kNone, 0.3183099L},
    Unit{"candella per square centimetre (cd/cm²)"_pc,           Mark::kNone, 10000},
    Unit{"candella per square foot (cd/ft²)"_pc,                 Mark::kNone, 10.76391L},
    Unit{"candella per square inch (cd/in²)"_pc,                 Mark::kNone, 1550.003L},
    Unit{"candella per square metre (cd/m²)"_pc,                 Mark::kSi,   1},
    Unit{"candles per square centimetre (c/cm²)"_pc,             Mark::kNone, 10000.0005818L},
    Unit{"candles per square foot (c/ft²)"_pc,                   Mark::kNone, 10.76391012L},
    Unit{"candles per square inch (c/in²)"_pc,                   Mark::kNone, 1550.00318256L},
    Unit{"foot-lambert"_pc,                                      Mark::kNone, 3.426259L},
    Unit{"lambert"_pc,                                           Mark::kNone, 3183.099L},
    Unit{"lumen per square centimetre-steradian (lm/cm²∙sr)"_pc, Mark::kNone, 10000.00058178L},
    Unit{"lumen per square foot-steradian (lm/ft²∙sr)"_pc,       Mark::kNone, 10.763910919L},
    Unit{"metre-lambert"_pc,                                     Mark::kNone, 0.3183099L},
    Unit{"millilambert"_pc,                                      Mark::kNone, 3.183099L},
    Unit{"nits"_pc,                                              Mark::kNone, 1},
    Unit{"stilb"_pc,                                             Mark::kNone, 10000},
};

// illuminance (foot-candle, lux, phot); base unit lux (lx)
constexpr std::array kIlluminanceUnits = {
    Unit{"foot-candle (ft-c)"_pc, Mark::kNone, 10.76391L},
    Unit{"lux (lx)"_pc,           Mark::kSi,   1},
    Unit{"phot"_pc,               Mark::kNone, 10000},
};

// illuminance (lumen per area); base unit lumen per square metre (lm/m²)
constexpr std::array kLumenPerAreaUnits = {
    Unit{"lumen per square centimetre (lm/cm²)"_pc, Mark::kNone, 10000},
    Unit{"lumen per square foot (lm/ft²)"_pc,       Mark::kNone, 10.76391L},
    Unit{"lumen per square metre (lm/m²)"_pc,       Mark::kSi,   1},
    Unit{"metre-candle (m∙c)"_pc,                   Mark::kNone, 1},
    Unit{"milliphots"_pc,                           Mark::kNone, 10},
};

// luminous intensity; base unit candles (International)
constexpr std::array kLuminousIntensityUnits = {
    Unit{"bougie decimales"_pc,        Mark::kNone, 1},
    Unit{"candles (German)"_pc,        Mark::kNone, 1.052631579L},
    Unit{"candles (International)"_pc, Mark::kNone, 1},
    Unit{"candles (pentane)"_pc,       Mark::kNone, 1},
    Unit{"candles (U.K.)"_pc,          Mark::kNone, 1.041666667L},
    Unit{"carcel units"_pc,            Mark::kNone, 9.61L},
    Unit{"decimal candles"_pc,         Mark::kNone, 1},
    Unit{"hefner candles"_pc,          Mark::kNone, 0.9L},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kLuminance         = 1;
// Value 2 selects the second kToLists entry, the three-unit foot-candle, lux and phot table whose
// base is lux. kToListOf gives it to from-items 16, 25 and 31. As a worked number, foot-candle at
// 10.76391 means 2 foot-candles are 21.52782 lux. These constants are std::uint8_t to match
// kToListOf's element type, and their values must follow the order of kToLists. Reordering that
// array therefore means renumbering them.
constexpr std::uint8_t kIlluminance       = 2;
// Value 3 selects the third kToLists entry, the five lumen-per-area units based on lm/m².
// kToListOf gives it to from-items 20, 22, 24, 26 and 29: lm/cm², lm/ft², lm/m², metre-candle and
// milliphots. As a worked number, milliphots at 10 means 3 milliphots are 30 lm/m², and
// metre-candle at 1 converts one for one with lm/m².
constexpr std::uint8_t kLumenPerArea      = 3;
// Value 4 selects the fourth kToLists entry, the eight luminous-intensity units. kToListOf gives
// it to from-items 2, 7, 8, 9, 10, 14, 15 and 18, the candle-type rows. This group is the only one
// with no kSi row. International candle, bougie decimales, pentane and decimal candles all have
// factor 1, so German candles at 1.052631579 come to about 1.0526 of each of them. Any from-item
// not named for lists 2 to 4 gets kLuminance, 1.
constexpr std::uint8_t kLuminousIntensity = 4;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 32> kToListOf = {
    kLuminance,          kLuminousIntensity,  kLuminance,          kLuminance,          // 1-4
    kLuminance,          kLuminance,          kLuminousIntensity,  kLuminousIntensity,  // 5-8
    kLuminousIntensity,  kLuminousIntensity,  kLuminance,          kLuminance,          // 9-12
    kLuminance,          kLuminousIntensity,  kLuminousIntensity,  kIlluminance,        // 13-16
    kLuminance,          kLuminousIntensity,  kLuminance,          kLumenPerArea,       // 17-20
    kLuminance,          kLumenPerArea,       kLuminance,          kLumenPerArea,       // 21-24
    kIlluminance,        kLumenPerArea,       kLuminance,          kLuminance,          // 25-28
    kLumenPerArea,       kLuminance,          kIlluminance,        kLuminance,          // 29-32
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kLuminanceUnits,
                            .geometry = {.x1 = 18,
                                         .y1 = 5,
                                         .x2 = 67,
                                         .y2 = engine::ScreenRowsMinus(4),
                                         .columnWidth = 51,
                                         .scrollByPage = true,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks,
                   .bottomClose = engine::BottomClose::kArrowPair},
    ToListSettings{.list = {.units = kIlluminanceUnits,
                            .geometry = {.x1 = 30,
                                         .y1 = 8,
                                         .x2 = 50,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 20,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kLumenPerAreaUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 56,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 38,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kLuminousIntensityUnits,
                            .geometry = {.x1 = 28,
                                         .y1 = 8,
                                         .x2 = 53,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 25,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

// The from-window is a single column of width 51 placed between columns 15 and 67. Its bottom edge
// comes from ScreenRowsMinus(4), and it scrolls by page. sameWindowTitle is left out; instead
// toListOf and toLists send each from-unit to its group window. kToListOf is declared with exactly
// 32 entries, matching kFromUnits. If it had fewer initializers, the rest would be zero, which
// names no place when counting from 1. Among the to-lists, only the 16-unit luminance window
// scrolls by page and sets bottomClose. The three short ones sit lower, from row 8 to
// ScreenRowsMinus(7).
const engine::ScreenDescription kLightScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 15,
                          .y1 = 4,
                          .x2 = 67,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 51,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
