#include "catalogue/volume.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"acre-foot (acre-ft)"_pc,             Mark::kNone,   1233.4818L},
    Unit{"acre-inch (acre-in)"_pc,             Mark::kNone,   102.7902L},
    Unit{"bags (U.K.)"_pc,                     Mark::kNone,   0.1091061L},
    Unit{"barrel (bbl) (oil, 42 gal)"_pc,      Mark::kNone,   0.158987295L},
    Unit{"barrel (bbl) (U.K.)"_pc,             Mark::kNone,   0.1636591L},
    Unit{"barrel (bbl) (U.K. wine)"_pc,        Mark::kNone,   0.143201835L},
    Unit{"barrel (bbl) (U.S. dry)"_pc,         Mark::kNone,   0.11562712L},
    Unit{"barrel (bbl) (U.S. liquid)"_pc,      Mark::kNone,   0.11924047L},
    Unit{"barrel (bbl) (U.S. oil)"_pc,         Mark::kNone,   0.158987295L},
    Unit{"board foot (fbm)"_pc,                Mark::kNone,   0.002359737L},
    Unit{"buckets (U.K.)"_pc,                  Mark::kNone,   0.01818436L},
    Unit{"bushel (bu) (U.K.)"_pc,              Mark::kNone,   0.0363687L},
    Unit{"bushel (bu) (U.S.)"_pc,              Mark::kNone,   0.03523907L},
    Unit{"butts (U.K.)"_pc,                    Mark::kNone,   0.4769619L},
    Unit{"centilitres (cL)"_pc,                Mark::kNone,   1e-5L},
    Unit{"chaldron (U.K.)"_pc,                 Mark::kNone,   1.1637984L},
    Unit{"chaldron (U.S.)"_pc,                 Mark::kNone,   1.2686065L},
    Unit{"cord"_pc,                            Mark::kNone,   3.6245564L},
    Unit{"cord foot"_pc,                       Mark::kNone,   0.453069552L},
    Unit{"cubic attometre (am³)"_pc,           Mark::kSecond, 1e-54L},
    Unit{"cubic centimetre (cm³)"_pc,          Mark::kSecond, 1e-6L},
    Unit{"cubic decimetre (dm³)"_pc,           Mark::kSecond, 0.001L},
    Unit{"cubic dekametre (dam³)"_pc,          Mark::kSecond, 1000},
    Unit{"cubic exametre (Em³)"_pc,            Mark::kSecond, 1e54L},
    Unit{"cubic femtometre (fm³)"_pc,          Mark::kSecond, 1e-45L},
    Unit{"cubic foot (ft³)"_pc,                Mark::kNone,   0.028316847L},
    Unit{"cubic gigametre (Gm³)"_pc,           Mark::kSecond, 1e27L},
    Unit{"cubic hectometre (hm³)"_pc,          Mark::kSecond, 1e6L},
    Unit{"cubic inches (in³)"_pc,              Mark::kNone,   0.000016387064L},
    Unit{"cubic kilometre (km³)"_pc,           Mark::kSecond, 1e9L},
    Unit{"cubic megametre (Mm³)"_pc,           Mark::kSecond, 1e18L},
    Unit{"cubic metre (m³)"_pc,                Mark::kSi,     1},
    Unit{"cubic micrometre (µm³)"_pc,          Mark::kSecond, 1e-18L},
    Unit{"cubic millimetre (mm³)"_pc,          Mark::kSecond, 1e-9L},
    Unit{"cubic nanometre (nm³)"_pc,           Mark::kSecond, 1e-27L},
    Unit{"cubic petametre (Pm³)"_pc,           Mark::kSecond, 1e45L},
    Unit{"cubic picometre (pm³)"_pc,           Mark::kSecond, 1e-36L},
    Unit{"cubic terametre (Tm³)"_pc,           Mark::kSecond, 1e36L},
    Unit{"cubic yard (yd³)"_pc,                Mark::kNone,   0.76455486L},
    Unit{"cup (U.S.)"_pc,                      Mark::kNone,   0.0002365882L},
    Unit{"cup (metric)"_pc,                    Mark::kNone,   0.0002L},
    Unit{"decilitres (dL)"_pc,                 Mark::kNone,   1e-4L},
    Unit{"decalitres (daL)"_pc,                Mark::kNone,   0.01L},
    Unit{"decisteres"_pc,                      Mark::kNone,   0.1L},
    Unit{"dram (U.S., fluid)"_pc,              Mark::kNone,   3.6966912e-6L},
    Unit{"drachm (U.K., fluid)"_pc,            Mark::kNone,   3.551631e-6L},
    Unit{"firkin (U.K.)"_pc,                   Mark::kNone,   0.040914783L},
    Unit{"firkin (U.S.)"_pc,                   Mark::kNone,   0.03406870654688L},
    Unit{"gallon  (gal) (Canadian liquid)"_pc, Mark::kNone,   0.00454609L},
    Unit{"gallon (gal) (U.K. liquid)"_pc,      Mark::kNone,   0.004546092L},
    Unit{"gallon (gal) (U.S. dry)"_pc,         Mark::kNone,   0.0044048828L},
    Unit{"gallon (gal) (U.S. liquid)"_pc,      Mark::kNone,   0.0037854118L},
    Unit{"gill (U.K.)"_pc,                     Mark::kNone,   0.0001420653L},
    Unit{"gill (U.S.)"_pc,                     Mark::kNone,   0.00011829412L},
    Unit{"hectolitres (HL)"_pc,                Mark::kNone,   0.1L},
    Unit{"hogshead"_pc,                        Mark::kNone,   0.23848094L},
    Unit{"kilderkins (U.K.)"_pc,               Mark::kNone,   0.08182957L},
    Unit{"kilolitres (kL)"_pc,                 Mark::kNone,   1},
    Unit{"litre (L)"_pc,                       Mark::kNone,   0.001L},
    Unit{"microlitre (µL)"_pc,                 Mark::kNone,   1e-9L},
    Unit{"mil feet"_pc,                        Mark::kNone,   1.5444444e-10L},
    Unit{"millilitre (mL)"_pc,                 Mark::kNone,   1e-6L},
    Unit{"minim (U.K.)"_pc,                    Mark::kNone,   5.919385e-8L},
    Unit{"minim (U.S.)"_pc,                    Mark::kNone,   6.161152e-8L},
    Unit{"noggins (U.K.)"_pc,                  Mark::kNone,   0.0001420652L},
    Unit{"ounce (oz) (U.K. fluid)"_pc,         Mark::kNone,   0.00002841306L},
    Unit{"ounce (oz) (U.S. fluid)"_pc,         Mark::kNone,   0.00002957353L},
    Unit{"peck (pk) (U.K.)"_pc,                Mark::kNone,   0.00909218L},
    Unit{"peck (pk) (U.S.)"_pc,                Mark::kNone,   0.0088097675L},
    Unit{"pint (pt) (U.K.)"_pc,                Mark::kNone,   0.000568261L},
    Unit{"pint (pt) (U.S. dry)"_pc,            Mark::kNone,   0.00055061047L},
    Unit{"pint (pt) (U.S. liquid)"_pc,         Mark::kNone,   0.00047317647L},
    Unit{"pottle (U.K.)"_pc,                   Mark::kNone,   0.0022730435L},
    Unit{"puncheons (U.K.)"_pc,                Mark::kNone,   0.3179751L},
    Unit{"quart (qt) (U.K.)"_pc,               Mark::kNone,   0.0011365225L},
    Unit{"quart (qt) (U.S. dry)"_pc,           Mark::kNone,   0.0011012209L},
    Unit{"quart (qt) (U.S. liquid)"_pc,        Mark::kNone,   0.00094635295L},
    // The quarter of eight U.K. bushels, 8 x 0.0363687 m³.
    Unit{"quartern (U.K., capacity)"_pc,       Mark::kNone,   0.2909496L},
    Unit{"quartern (U.K., dry)"_pc,            Mark::kNone,   0.0022730435L},
    Unit{"quartern (U.K., liquid)"_pc,         Mark::kNone,   0.0001420652L},
    Unit{"rods (U.K., volume)"_pc,             Mark::kNone,   283.16846592L},
    Unit{"seams (U.K.)"_pc,                    Mark::kNone,   0.2909496872115L},
    Unit{"stere "_pc,                          Mark::kNone,   1},
    Unit{"strike (U.K.)"_pc,                   Mark::kNone,   0.0727374L},
    Unit{"tablespoon (tbs)"_pc,                Mark::kNone,   0.00001478676L},
    Unit{"teaspoon (tsp)"_pc,                  Mark::kNone,   4.928922e-6L},
    Unit{"ton (register)"_pc,                  Mark::kNone,   2.8316846592L},
    Unit{"tuns"_pc,                            Mark::kNone,   0.9539237736L},
    Unit{"tuns (brewer's)"_pc,                 Mark::kNone,   0.9546789L},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kVolumeScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 8,
                          .y1 = 5,
                          .x2 = 74,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 33,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
