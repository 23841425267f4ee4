/*
 * Defines the radiation screen, whose from window mixes four quantities: activity, exposure,
 * absorbed dose and dose equivalent. Each from-item's factor is relative to the SI unit of its own
 * quantity, which is why four rows carry 1. A factor is therefore comparable only with units of
 * the same quantity. kToListOf maps each from-item, in order, to a place in kToLists. Each to-list
 * repeats only that quantity's units, with the same names and factors. For example, from-item 3,
 * curie, maps to kActivity, the list of bequerel and curie, so 1 curie reads as 3.7e10 Bq.
 */
#include "catalogue/radiation.h"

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
    Unit{"bequerel (Bq)"_pc,               Mark::kSi,   1},
    Unit{"coulomb per kilogram (C/kg)"_pc, Mark::kSi,   1},
    Unit{"curie"_pc,                       Mark::kNone, 3.7e10L},
    Unit{"gray (Gy)"_pc,                   Mark::kSi,   1},
    Unit{"sievert (Sv)"_pc,                Mark::kSi,   1},
    Unit{"rad"_pc,                         Mark::kNone, 0.01L},
    Unit{"rem"_pc,                         Mark::kNone, 0.01L},
    Unit{"roentgen"_pc,                    Mark::kNone, 2.58e-4L},
};

// activity; base unit bequerel (Bq)
constexpr std::array kActivityUnits = {
    Unit{"bequerel (Bq)"_pc, Mark::kSi,   1},
    Unit{"curie"_pc,         Mark::kNone, 3.7e10L},
};

// exposure; base unit coulomb per kilogram (C/kg)
constexpr std::array kExposureUnits = {
    Unit{"coulomb per kilogram (C/kg)"_pc, Mark::kSi,   1},
    Unit{"roentgen"_pc,                    Mark::kNone, 2.58e-4L},
};

// absorbed dose; base unit gray (Gy)
constexpr std::array kAbsorbedDoseUnits = {
    Unit{"gray (Gy)"_pc, Mark::kSi,   1},
    Unit{"rad"_pc,       Mark::kNone, 0.01L},
};

// dose equivalent; base unit sievert (Sv)
constexpr std::array kDoseEquivalentUnits = {
    Unit{"rem"_pc,          Mark::kNone, 0.01L},
    Unit{"sievert (Sv)"_pc, Mark::kSi,   1},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kActivity       = 1;
// Second entry of kToLists, kExposureUnits. These numbers must stay in step with the order of
// kToLists.
constexpr std::uint8_t kExposure       = 2;
// Third entry of kToLists, kAbsorbedDoseUnits.
constexpr std::uint8_t kAbsorbedDose   = 3;
// Fourth entry of kToLists, kDoseEquivalentUnits. No value in kToListOf may go past the four
// entries of kToLists.
constexpr std::uint8_t kDoseEquivalent = 4;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 8> kToListOf = {
    kActivity,        kExposure,        kActivity,        kAbsorbedDose,    // 1-4
    kDoseEquivalent,  kAbsorbedDose,    kDoseEquivalent,  kExposure,        // 5-8
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kActivityUnits,
                            .geometry = {.x1 = 25,
                                         .y1 = 8,
                                         .x2 = 54,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 15,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kExposureUnits,
                            .geometry = {.x1 = 26,
                                         .y1 = 8,
                                         .x2 = 54,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 29,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kAbsorbedDoseUnits,
                            .geometry = {.x1 = 26,
                                         .y1 = 8,
                                         .x2 = 54,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 11,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kDoseEquivalentUnits,
                            .geometry = {.x1 = 26,
                                         .y1 = 8,
                                         .x2 = 54,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 14,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

// The from window spans columns 25 to 54, matching its 29-character columnWidth, and scrollByPage
// is off for these eight rows. toListOf and toLists take the place of the single-window setup used
// by power and pressure, so no sameWindowTitle is given. Each to-list window sits lower, starting
// at row 8 with its bottom from engine::ScreenRowsMinus(7), and carries its own kTwoBlanks title.
const engine::ScreenDescription kRadiationScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 25,
                          .y1 = 4,
                          .x2 = 54,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 29,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
