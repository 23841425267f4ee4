#include "catalogue/viscosity.h"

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
    Unit{"1 per pascal second [1/(Pa∙s)]"_pc,                      Mark::kSi,   1},
    Unit{"centipoise (cP) (dynamic viscosity)"_pc,                 Mark::kNone, 0.001L},
    Unit{"centistokes (cst) (kinematic viscosity)"_pc,             Mark::kNone, 0.000001L},
    Unit{"gram per centimetre-second [gm/(cm∙s)]"_pc,              Mark::kNone, 0.1L},
    Unit{"kilogram force-second per square metre [(Kgf∙s)/m²]"_pc, Mark::kNone, 9.80665L},
    Unit{"litres per inch-hour [L/(in∙h)]"_pc,                     Mark::kNone, 0.000010936L},
    Unit{"square foot per hour (ft²/h)"_pc,                        Mark::kNone, 0.000025806L},
    Unit{"square foot per second (ft²/s)"_pc,                      Mark::kNone, 0.09290304L},
    Unit{"square metre per hour (m²/h)"_pc,                        Mark::kNone, 0.0002777778L},
    Unit{"square millimetres per second (mm²/s)"_pc,               Mark::kNone, 0.000001L},
    Unit{"pascal second (Pa∙s)"_pc,                                Mark::kSi,   1},
    Unit{"poise (P)"_pc,                                           Mark::kNone, 0.1L},
    Unit{"poundal∙s/ft²"_pc,                                       Mark::kNone, 1.488164L},
    Unit{"pound per foot-hour [lb/(ft∙hr)]"_pc,                    Mark::kNone, 0.0004133789L},
    Unit{"pound per foot-second [lb/(ft∙s)]"_pc,                   Mark::kNone, 1.488164L},
    Unit{"pound force-second per square foot [(lbf∙s)/ft²]"_pc,    Mark::kNone, 47.88026L},
    Unit{"pound force-second per square inch [(lbf∙s/in²]"_pc,     Mark::kNone, 6894.757L},
    Unit{"rhe"_pc,                                                 Mark::kNone, 10},
    Unit{"slug/(ft∙s)"_pc,                                         Mark::kNone, 47.88026L},
    Unit{"square metre per second (m²/s)"_pc,                      Mark::kSi,   1},
    Unit{"stokes (St)"_pc,                                         Mark::kNone, 0.0001L},
};

// fluidity; base unit 1 per pascal second [1/(Pa∙s)]
constexpr std::array kFluidityUnits = {
    Unit{"1 per pascal second [1/(Pa∙s)]"_pc, Mark::kSi,   1},
    Unit{"rhe"_pc,                            Mark::kNone, 10},
};

// dynamic viscosity; base unit pascal second (Pa∙s)
constexpr std::array kDynamicViscosityUnits = {
    Unit{"centipoise (cP) (dynamic viscosity)"_pc,                 Mark::kNone, 0.001L},
    Unit{"gram per centimetre-second [gm/(cm∙s)]"_pc,              Mark::kNone, 0.1L},
    Unit{"kilogram force-second per square metre [(Kgf∙s)/m²]"_pc, Mark::kNone, 9.80665L},
    Unit{"pascal second (Pa∙s)"_pc,                                Mark::kSi,   1},
    Unit{"poise (P)"_pc,                                           Mark::kNone, 0.1L},
    Unit{"poundal∙s/ft²"_pc,                                       Mark::kNone, 1.488164L},
    Unit{"pound per foot-hour [lb/(ft∙hr)]"_pc,                    Mark::kNone, 0.0004133789L},
    Unit{"pound per foot-second [lb/(ft∙s)]"_pc,                   Mark::kNone, 1.488164L},
    Unit{"pound force-seconds per square foot [(lbf∙s)/ft²]"_pc,   Mark::kNone, 47.88026L},
    Unit{"pound force-seconds per square inch [(lbf∙s)/in²]"_pc,   Mark::kNone, 6894.757L},
    Unit{"slug/(ft∙s)"_pc,                                         Mark::kNone, 47.88026L},
};

// kinematic viscosity; base unit square metre per second (m²/s)
constexpr std::array kKinematicViscosityUnits = {
    Unit{"centistokes (cst) (kinematic viscosity)"_pc, Mark::kNone, 0.000001L},
    Unit{"litres per inch-hour [L/(in∙h)]"_pc,         Mark::kNone, 0.000010936L},
    Unit{"square foot per hour (ft²/h)"_pc,            Mark::kNone, 0.000025806L},
    Unit{"square foot per second (ft²/s)"_pc,          Mark::kNone, 0.09290304L},
    Unit{"square metre per hour (m²/h)"_pc,            Mark::kNone, 0.0002777778L},
    Unit{"square millimetres per second (mm²/s)"_pc,   Mark::kNone, 0.000001L},
    Unit{"square metre per second (m²/s)"_pc,          Mark::kSi,   1},
    Unit{"stokes (St)"_pc,                             Mark::kNone, 0.0001L},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kFluidity           = 1;
constexpr std::uint8_t kDynamicViscosity   = 2;
constexpr std::uint8_t kKinematicViscosity = 3;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 21> kToListOf = {
    kFluidity,            kDynamicViscosity,    kKinematicViscosity,  // 1-3
    kDynamicViscosity,    kDynamicViscosity,    kKinematicViscosity,  // 4-6
    kKinematicViscosity,  kKinematicViscosity,  kKinematicViscosity,  // 7-9
    kKinematicViscosity,  kDynamicViscosity,    kDynamicViscosity,    // 10-12
    kDynamicViscosity,    kDynamicViscosity,    kDynamicViscosity,    // 13-15
    kDynamicViscosity,    kDynamicViscosity,    kFluidity,            // 16-18
    kDynamicViscosity,    kKinematicViscosity,  kKinematicViscosity,  // 19-21
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kFluidityUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 56,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 32,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kDynamicViscosityUnits,
                            .geometry = {.x1 = 14,
                                         .y1 = 8,
                                         .x2 = 67,
                                         .y2 = engine::ScreenRowsMinus(4),
                                         .columnWidth = 53,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kKinematicViscosityUnits,
                            .geometry = {.x1 = 19,
                                         .y1 = 8,
                                         .x2 = 60,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 41,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

const engine::ScreenDescription kViscosityScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 13,
                          .y1 = 4,
                          .x2 = 68,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 53,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
