#include "catalogue/time.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"attosecond (as)"_pc,            Mark::kSecond, 1e-18L},
    Unit{"centisecond (cs)"_pc,           Mark::kSecond, 0.01L},
    Unit{"day (d) (mean solar)"_pc,       Mark::kNone,   86400},
    Unit{"day (sidereal)"_pc,             Mark::kNone,   86164.09L},
    Unit{"decisecond (ds)"_pc,            Mark::kSecond, 0.1L},
    Unit{"dekasecond (das)"_pc,           Mark::kSecond, 10},
    Unit{"exasecond (Es)"_pc,             Mark::kSecond, 1e18L},
    Unit{"femtosecond (fs)"_pc,           Mark::kSecond, 1e-15L},
    Unit{"gigasecond (Gs)"_pc,            Mark::kSecond, 1e9L},
    Unit{"hectosecond (hs)"_pc,           Mark::kSecond, 100},
    Unit{"hour (h) (mean solar)"_pc,      Mark::kNone,   3600},
    Unit{"hour (h) (sidereal)"_pc,        Mark::kNone,   3590.17L},
    Unit{"megasecond (Ms)"_pc,            Mark::kSecond, 1e6L},
    Unit{"microsecond (µs)"_pc,           Mark::kSecond, 1e-6L},
    Unit{"millenium"_pc,                  Mark::kNone,   3.1536e10L},
    Unit{"millisecond (ms)"_pc,           Mark::kSecond, 0.001L},
    Unit{"minute (min) (mean solar)"_pc,  Mark::kNone,   60},
    Unit{"minute (min) (sidereal)"_pc,    Mark::kNone,   59.83617L},
    Unit{"months (lunar)"_pc,             Mark::kNone,   2551440},
    Unit{"months (mean calander)"_pc,     Mark::kNone,   2628000},
    Unit{"nanosecond (ns)"_pc,            Mark::kSecond, 1e-9L},
    Unit{"petasecond (Ps)"_pc,            Mark::kSecond, 1e15L},
    Unit{"picosecond (ps)"_pc,            Mark::kSecond, 1e-12L},
    Unit{"second (s)"_pc,                 Mark::kSi,     1},
    Unit{"second (s) (sidereal)"_pc,      Mark::kNone,   0.99726957L},
    Unit{"shake"_pc,                      Mark::kNone,   1e-8L},
    Unit{"week"_pc,                       Mark::kNone,   604800},
    Unit{"year (yr) (365 days)"_pc,       Mark::kNone,   31536000},
    Unit{"year (yr) (calendar, leap)"_pc, Mark::kNone,   31622400},
    Unit{"year (yr) (sidereal)"_pc,       Mark::kNone,   31558150},
    Unit{"year (yr) (tropical)"_pc,       Mark::kNone,   31556926},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kTimeScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 16,
                          .y1 = 4,
                          .x2 = 66,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 27,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
