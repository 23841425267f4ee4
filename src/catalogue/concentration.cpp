#include "catalogue/concentration.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"grams per litre (g/L)"_pc,            Mark::kNone, 1000},
    Unit{"grams per microlitre (g/µL)"_pc,      Mark::kNone, 1e9L},
    Unit{"grams per millilitre (g/mL)"_pc,      Mark::kNone, 1e6L},
    Unit{"grains per gallon (U.K.)"_pc,         Mark::kNone, 14.25376752L},
    Unit{"grains per gallon (U.S.)"_pc,         Mark::kNone, 17.11806105L},
    Unit{"megagram per litre (Mg/L)"_pc,        Mark::kNone, 1e9L},
    Unit{"megagram per microlitre (Mg/µL)"_pc,  Mark::kNone, 1e15L},
    Unit{"megagram per millilitre (Mg/mL)"_pc,  Mark::kNone, 1e12L},
    Unit{"microgram per litre (µg/L)"_pc,       Mark::kNone, 0.001L},
    Unit{"microgram per microlitre (µg/µL)"_pc, Mark::kNone, 1000},
    Unit{"microgram per millilitre (µg/µL)"_pc, Mark::kNone, 1},
    Unit{"milligram per litre (mg/L)"_pc,       Mark::kNone, 1},
    Unit{"milligram per microlitre (mg/µL)"_pc, Mark::kNone, 1e6L},
    Unit{"milligram per millilitre (mg/mL)"_pc, Mark::kNone, 1000},
    Unit{"nanogram per litre (ng/L)"_pc,        Mark::kNone, 0.000001L},
    Unit{"nanogram per microlitre (ng/µL)"_pc,  Mark::kNone, 1},
    Unit{"nanogram per millilitre (ng/mL)"_pc,  Mark::kNone, 0.001L},
    Unit{"parts per billion (ppb, wt/vol)"_pc,  Mark::kNone, 0.001L},
    Unit{"parts per million (ppm, wt/vol)"_pc,  Mark::kNone, 1},
    Unit{"parts per trillion (ppt, wt/vol)"_pc, Mark::kNone, 0.000001L},
    Unit{"percent (%, wt/vol)"_pc,              Mark::kNone, 10000},
    Unit{"picogram per litre (pg/L)"_pc,        Mark::kNone, 1e-9L},
    Unit{"picogram per microlitre (pg/µL)"_pc,  Mark::kNone, 0.001L},
    Unit{"picogram per millilitre (pg/mL)"_pc,  Mark::kNone, 0.000001L},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kConcentrationScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 5,
                          .y1 = 5,
                          .x2 = 73,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 34,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
