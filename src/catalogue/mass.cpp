/*
 * Builds the MASS screen from one table whose factors give kilograms per unit. The kilogram row is
 * 1 and the only one marked Mark::kSi. The gram is 0.001, so gram-prefixed rows sit three powers
 * of ten below their names: the attogram is 1e-21 kg, which is 1e-18 g. Rows such as gram (g) and
 * milligram (mg) carry Mark::kSecond, and the rest Mark::kNone. Worked checks: the short ton's
 * 907.18474 is 2000 pounds of 0.45359237, and the long ton's 1016.0469088 is 2240 such pounds.
 * kUnits is private to this file and reached only through kMassScreen.
 */
#include "catalogue/mass.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"attogram (ag)"_pc,                                        Mark::kSecond, 1e-21L},
    Unit{"carat (c) (metric)"_pc,                                   Mark::kNone,   0.0002L},
    Unit{"centals"_pc,                                              Mark::kNone,   45.359237L},
    Unit{"clove (U.K.)"_pc,                                         Mark::kNone,   3.6287392L},
    Unit{"centigram (cg)"_pc,                                       Mark::kSecond, 1e-5L},
    Unit{"daltons (chemical)"_pc,                                   Mark::kNone,   1.66024e-27L},
    Unit{"daltons (physical)"_pc,                                   Mark::kNone,   1.65979e-27L},
    Unit{"decigram (dg)"_pc,                                        Mark::kSecond, 1e-4L},
    Unit{"dekagram (dag)"_pc,                                       Mark::kSecond, 0.01L},
    Unit{"exagram (Eg)"_pc,                                         Mark::kSecond, 1e15L},
    Unit{"femtogram (fmg)"_pc,                                      Mark::kSecond, 1e-18L},
    Unit{"gammas"_pc,                                               Mark::kNone,   1e-9L},
    Unit{"geepounds"_pc,                                            Mark::kNone,   14.5939L},
    Unit{"gigagram (Gg)"_pc,                                        Mark::kSecond, 1e6L},
    Unit{"grain"_pc,                                                Mark::kNone,   0.00006479891L},
    Unit{"gram (g)"_pc,                                             Mark::kSecond, 0.001L},
    Unit{"hectogram (hg)"_pc,                                       Mark::kSecond, 0.1L},
    Unit{"hundredweight (cwt) (long)"_pc,                           Mark::kNone,   50.80234544L},
    Unit{"hundredweight (cwt) (short)"_pc,                          Mark::kNone,   45.359237L},
    Unit{"kilogram (kg)"_pc,                                        Mark::kSi,     1},
    Unit{"kilogram force∙square second/metre (kgf∙s²/m) (mass)"_pc, Mark::kNone,   9.80665L},
    Unit{"megagram (Mg)"_pc,                                        Mark::kSecond, 1000},
    Unit{"microgram (µg)"_pc,                                       Mark::kSecond, 1e-9L},
    Unit{"milligram (mg)"_pc,                                       Mark::kSecond, 1e-6L},
    Unit{"myriagrams"_pc,                                           Mark::kNone,   10},
    Unit{"nanogram (ng)"_pc,                                        Mark::kSecond, 1e-12L},
    Unit{"ounce (oz) (avoirdupois)"_pc,                             Mark::kNone,   0.028349523125L},
    Unit{"ounce (oz) (troy or apothecary)"_pc,                      Mark::kNone,   0.0311034768L},
    Unit{"pennyweight (dwt)"_pc,                                    Mark::kNone,   0.00155517384L},
    Unit{"petagram (Pg)"_pc,                                        Mark::kSecond, 1e12L},
    Unit{"picogram (pg)"_pc,                                        Mark::kSecond, 1e-15L},
    Unit{"pound (lb) (avoirdupois)"_pc,                             Mark::kNone,   0.45359237L},
    Unit{"pound (lb) (troy or apothecary)"_pc,                      Mark::kNone,   0.3732417216L},
    Unit{"quarter (U.K., mass, long)"_pc,                           Mark::kNone,   12.70058636L},
    Unit{"quarter (U.K., mass, short)"_pc,                          Mark::kNone,   11.33980925L},
    Unit{"quarter (U.S., mass, long)"_pc,                           Mark::kNone,   254.0117272L},
    Unit{"quarter (U.S., mass, short)"_pc,                          Mark::kNone,   226.796185L},
    Unit{"quintal (metric)"_pc,                                     Mark::kNone,   100},
    Unit{"slug"_pc,                                                 Mark::kNone,   14.5939L},
    Unit{"stone (U.K., legal)"_pc,                                  Mark::kNone,   6.35029318L},
    Unit{"teragram (Tg)"_pc,                                        Mark::kSecond, 1e9L},
    Unit{"ton (assay)"_pc,                                          Mark::kNone,   0.02916667L},
    Unit{"ton (long, 2240 lb)"_pc,                                  Mark::kNone,   1016.0469088L},
    Unit{"ton (metric)"_pc,                                         Mark::kNone,   1000},
    Unit{"ton (short, 2000 lb)"_pc,                                 Mark::kNone,   907.18474L},
    Unit{"tonne"_pc,                                                Mark::kNone,   1000},
    Unit{"wey (U.K., mass)"_pc,                                     Mark::kNone,   114.30527724L},
};
// clang-format on

}  // namespace

// The from-window runs from column 10 to 65 with columnWidth 54, so it holds one column; two would
// need 108 cells. The bottom edge comes from ScreenRowsMinus(4) and the list scrolls by page. As
// with the length screen, no toListOf or toLists are given and sameWindowTitle is set, so the
// target unit comes from this same list. That depends on every row sharing the kilogram as base. A
// new row must therefore give its factor in kilograms. resultWidth is 20, the same as on the
// length and light screens.
const engine::ScreenDescription kMassScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 10,
                          .y1 = 4,
                          .x2 = 65,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 54,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
