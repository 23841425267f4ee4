/*
 * Builds the LENGTH screen from one table of units. Each Unit row pairs a display name, written
 * with the _pc literal from core/charset.h, with a Mark and a factor giving how many metres one of
 * that unit holds: the metre row is 1, the kilometre row 1000, and a foot at 0.3048 means 10 ft
 * are 3.048 m. The metre alone has Mark::kSi, rows such as kilometre (km) and millimetre (mm) have
 * Mark::kSecond, and the rest have Mark::kNone. kUnits lives in an unnamed namespace and is
 * reached only through kLengthScreen, which hands it to the engine together with window geometry
 * and title settings. Worked factors: the mile's 1609.344 is 1760 yards of 0.9144, and the
 * furlong's 201.168 is 220 yards.
 */
#include "catalogue/length.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"angstrom"_pc,                           Mark::kNone,   1e-10L},
    Unit{"astronomical unit"_pc,                  Mark::kNone,   1.495979e11L},
    Unit{"attometre (am)"_pc,                     Mark::kSecond, 1e-18L},
    Unit{"barleycorn (U.K.)"_pc,                  Mark::kNone,   0.0084666666582L},
    Unit{"bolts of cloth"_pc,                     Mark::kNone,   36.576L},
    Unit{"cable length (international)"_pc,       Mark::kNone,   185.2L},
    Unit{"cable length (U.S. or U.K.)"_pc,        Mark::kNone,   219.456L},
    Unit{"caliber"_pc,                            Mark::kNone,   0.000254L},
    Unit{"centimetre (cm)"_pc,                    Mark::kSecond, 0.01L},
    Unit{"chain (Gunter's)"_pc,                   Mark::kNone,   20.11684L},
    Unit{"chain (Ramsden's)"_pc,                  Mark::kNone,   30.48L},
    Unit{"cubit"_pc,                              Mark::kNone,   0.4572L},
    Unit{"decimetre (dm)"_pc,                     Mark::kSecond, 0.1L},
    Unit{"dekametre (dam)"_pc,                    Mark::kSecond, 10},
    Unit{"digits"_pc,                             Mark::kNone,   0.01905L},
    Unit{"ell"_pc,                                Mark::kNone,   1.143L},
    Unit{"em"_pc,                                 Mark::kNone,   0.00421752L},
    Unit{"exametre (Em)"_pc,                      Mark::kSecond, 1e18L},
    Unit{"fathom (fath)"_pc,                      Mark::kNone,   1.8288L},
    Unit{"femtometre (fm)"_pc,                    Mark::kSecond, 1e-15L},
    Unit{"fermi (femtometre)"_pc,                 Mark::kNone,   1e-15L},
    Unit{"foot (ft)"_pc,                          Mark::kNone,   0.3048L},
    Unit{"foot (ft) (U.S. survey)"_pc,            Mark::kNone,   0.3048006096L},
    Unit{"furlong"_pc,                            Mark::kNone,   201.168L},
    Unit{"gigametre (Gm)"_pc,                     Mark::kSecond, 1e9L},
    Unit{"hands"_pc,                              Mark::kNone,   0.1016L},
    Unit{"hand spans"_pc,                         Mark::kNone,   0.2286L},
    Unit{"hectometre (hm)"_pc,                    Mark::kSecond, 100},
    Unit{"inch (in)"_pc,                          Mark::kNone,   0.0254L},
    Unit{"irons (footware)"_pc,                   Mark::kNone,   0.0005291667L},
    Unit{"kilometre (km)"_pc,                     Mark::kSecond, 1000},
    Unit{"leagues (International, nautical)"_pc,  Mark::kNone,   5556},
    Unit{"leagues (U.K. nautical)"_pc,            Mark::kNone,   5559.552L},
    Unit{"leagues (statute)"_pc,                  Mark::kNone,   4828.032L},
    Unit{"light year"_pc,                         Mark::kNone,   9.46055e15L},
    Unit{"lignes (watchmaker's)"_pc,              Mark::kNone,   0.002256L},
    Unit{"lines (U.K.)"_pc,                       Mark::kNone,   0.00211666L},
    Unit{"links (engineer')"_pc,                  Mark::kNone,   0.3048L},
    Unit{"links (U.S. Survey)"_pc,                Mark::kNone,   0.201168L},
    Unit{"megametre (Mm)"_pc,                     Mark::kSecond, 1e6L},
    Unit{"metre (m)"_pc,                          Mark::kSi,     1},
    Unit{"microinch (µin)"_pc,                    Mark::kNone,   2.54e-8L},
    Unit{"micrometre (µm)"_pc,                    Mark::kSecond, 1e-6L},
    Unit{"micromicrons"_pc,                       Mark::kNone,   1e-12L},
    Unit{"micron (µ or mu)"_pc,                   Mark::kNone,   1e-6L},
    Unit{"mil"_pc,                                Mark::kNone,   0.0000254L},
    Unit{"mile (mi) (international nautical)"_pc, Mark::kNone,   1852},
    Unit{"mile (mi) (U.K. nautical)"_pc,          Mark::kNone,   1853.184L},
    Unit{"mile (mi) (U.S. nautical)"_pc,          Mark::kNone,   1852},
    Unit{"mile (mi) (international)"_pc,          Mark::kNone,   1609.344L},
    Unit{"mile (mi) (U.S. statute)"_pc,           Mark::kNone,   1609.347L},
    Unit{"millimetre (mm)"_pc,                    Mark::kSecond, 0.001L},
    Unit{"millimicrons (m )"_pc,                  Mark::kNone,   1e-9L},
    Unit{"myriametres (U.S.)"_pc,                 Mark::kNone,   1e4L},
    Unit{"nail (U.K.)"_pc,                        Mark::kNone,   0.05715L},
    Unit{"nanometre (nm)"_pc,                     Mark::kSecond, 1e-9L},
    Unit{"paces"_pc,                              Mark::kNone,   0.762L},
    Unit{"palms"_pc,                              Mark::kNone,   0.0762L},
    Unit{"parsec"_pc,                             Mark::kNone,   3.085678e16L},
    Unit{"perch"_pc,                              Mark::kNone,   5.0292L},
    Unit{"petametre (Pm)"_pc,                     Mark::kSecond, 1e15L},
    Unit{"pica ems (U.K. or U.S.)"_pc,            Mark::kNone,   0.0042164L},
    Unit{"picometre (pm)"_pc,                     Mark::kSecond, 1e-12L},
    Unit{"pica (printer's)"_pc,                   Mark::kNone,   0.0042175176L},
    Unit{"point (Didot)"_pc,                      Mark::kNone,   0.000376L},
    Unit{"point (printer's)"_pc,                  Mark::kNone,   0.0003514598L},
    Unit{"point (U.K. or U.S.)"_pc,               Mark::kNone,   0.0003514598L},
    Unit{"pole (U.K.)"_pc,                        Mark::kNone,   5.0292L},
    Unit{"rod"_pc,                                Mark::kNone,   5.02921006L},
    Unit{"ropes (U.K.)"_pc,                       Mark::kNone,   6.096L},
    Unit{"skeins"_pc,                             Mark::kNone,   109.728L},
    Unit{"span"_pc,                               Mark::kNone,   0.2286L},
    Unit{"terametre (Tm)"_pc,                     Mark::kSecond, 1e12L},
    Unit{"thou"_pc,                               Mark::kNone,   0.0000254L},
    Unit{"X unit"_pc,                             Mark::kNone,   1.00202e-13L},
    Unit{"yard (yd)"_pc,                          Mark::kNone,   0.9144L},
    Unit{"yarns (hanks of cotton)"_pc,            Mark::kNone,   768.096L},
    Unit{"yarns (hanks of wool)"_pc,              Mark::kNone,   109.728L},
    Unit{"yarns (leas of linen)"_pc,              Mark::kNone,   274.32L},
    Unit{"yarns (skeins of wool)"_pc,             Mark::kNone,   234.0864L},
    // A spindle of jute yarn is 14,400 yards.
    Unit{"yarns (spindles of jute)"_pc,           Mark::kNone,   13167.36L},
};
// clang-format on

}  // namespace

// The from-window spans columns 4 to 76. Those 72 cells hold exactly two columns of width 36,
// which gives the two-column layout the header describes, so x1, x2 and columnWidth have to change
// together. The bottom edge comes from engine::ScreenRowsMinus(4), so it follows the screen height
// instead of a fixed row, and scrollByPage suits a list this long. Unlike the light screen, no
// toListOf or toLists are given and sameWindowTitle is set, so the target unit is picked from this
// same list; that works only because every row shares the metre as its base.
const engine::ScreenDescription kLengthScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 4,
                          .y1 = 4,
                          .x2 = 76,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 36,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
