#include "catalogue/torque.h"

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
    Unit{"dyne∙cm"_pc,                         Mark::kNone,   1e-7L},
    Unit{"foot pound (lbf∙ft)"_pc,             Mark::kNone,   1.355818L},
    Unit{"gram centimetre"_pc,                 Mark::kNone,   0.0000980665L},
    Unit{"inch ounce (ozf∙in)"_pc,             Mark::kNone,   0.007061552L},
    Unit{"inch pound (lbf∙in)"_pc,             Mark::kNone,   0.1129848L},
    Unit{"kilogram centimetre"_pc,             Mark::kNone,   0.0980665L},
    Unit{"kilogram metre (kgf∙m)"_pc,          Mark::kNone,   9.80665L},
    Unit{"newton centimetre (N∙cm)"_pc,        Mark::kSecond, 0.01L},
    Unit{"newton metre (N∙m)"_pc,              Mark::kSi,     1},
    Unit{"Joule (J)"_pc,                       Mark::kNone,   1},
    Unit{"erg"_pc,                             Mark::kNone,   1e-7L},
    Unit{"watt hour (W∙h)"_pc,                 Mark::kNone,   3600},
    Unit{"watt second (W∙s)"_pc,               Mark::kNone,   1},
    Unit{"foot pound per inch (lbf∙ft/in)"_pc, Mark::kNone,   53.37866L},
    Unit{"inch pound per inch (lbf∙in/in)"_pc, Mark::kNone,   4.448222L},
    Unit{"newton metre per metre (N∙m/m)"_pc,  Mark::kSi,     1},
};

// moment per unit length; base unit newton metre per metre (N∙m/m)
constexpr std::array kTorquePerLengthUnits = {
    Unit{"foot pound per inch (lbf∙ft/in)"_pc, Mark::kNone, 53.37866L},
    Unit{"inch pound per inch (lbf∙in/in)"_pc, Mark::kNone, 4.448222L},
    Unit{"newton metre per metre (N∙m/m)"_pc,  Mark::kSi,   1},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kTorquePerLength = 1;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 16> kToListOf = {
    engine::kNoToList, engine::kNoToList, engine::kNoToList,  // 1-3
    engine::kNoToList, engine::kNoToList, engine::kNoToList,  // 4-6
    engine::kNoToList, engine::kNoToList, engine::kNoToList,  // 7-9
    engine::kNoToList, engine::kNoToList, engine::kNoToList,  // 10-12
    engine::kNoToList, kTorquePerLength,  kTorquePerLength,   // 13-15
    kTorquePerLength,                                        // 16
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kTorquePerLengthUnits,
                            .geometry = {.x1 = 23,
                                         .y1 = 8,
                                         .x2 = 56,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 33,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kOneBlank},
};

}  // namespace

const engine::ScreenDescription kTorqueScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 23,
                          .y1 = 8,
                          .x2 = 56,
                          .y2 = engine::ScreenRowsMinus(5),
                          .columnWidth = 35,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kPlain,
    .sameWindowTitle = engine::ToTitle::kTwoBlanks,
    .sameWindowCount = 13,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
