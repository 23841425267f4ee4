/*
 * Defines the force conversion screen: one from-list of 13 units covering force in newtons and
 * force per unit mass in N/kg, plus one to-list per quantity. For each 1-based from position,
 * kToListOf holds the 1-based place of its to-list in kToLists. Only items 6 (N/kg) and 9 (lbf/lb)
 * use the specific-force list. Every unit is listed again in its to-list with the same factor, so
 * a changed factor must be changed in both arrays. Factors are in the base unit, e.g. a kip is
 * 4448.222 N, 1000 times the pound-force's 4.448222.
 */
#include "catalogue/force.h"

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
    Unit{"dyne"_pc,                                                       Mark::kNone, 1e-5L},
    Unit{"kilogram-force"_pc,                                             Mark::kNone, 9.80665L},
    Unit{"kilopond (kp)"_pc,                                              Mark::kNone, 9.80665L},
    Unit{"kip (1000 lbf)"_pc,                                             Mark::kNone, 4448.222L},
    Unit{"newton (N)"_pc,                                                 Mark::kSi,   1},
    Unit{"newton per kilogram (N/kg)"_pc,                                 Mark::kSi,   1},
    Unit{"ounce-force (ozf)"_pc,                                          Mark::kNone, 0.2780139L},
    Unit{"pound-force (lbf)"_pc,                                          Mark::kNone, 4.448222L},
    Unit{"foot-pound per pound (thrust/weight [mass] ratio) (lbf/lb)"_pc, Mark::kNone, 9.80665L},
    Unit{"poundal"_pc,                                                    Mark::kNone, 0.138255L},
    Unit{"ton-force (2000 lbf)"_pc,                                       Mark::kNone, 8896.443L},
    Unit{"ton-force (long)"_pc,                                           Mark::kNone, 9964.02L},
    Unit{"ton-force (metric)"_pc,                                         Mark::kNone, 9806.65L},
};

// force; base unit newton (N)
constexpr std::array kForceUnits = {
    Unit{"dyne"_pc,                 Mark::kNone, 1e-5L},
    Unit{"kilogram-force"_pc,       Mark::kNone, 9.80665L},
    Unit{"kilopond (kp)"_pc,        Mark::kNone, 9.80665L},
    Unit{"kip (1000 lbf)"_pc,       Mark::kNone, 4448.222L},
    Unit{"newton (N)"_pc,           Mark::kSi,   1},
    Unit{"ounce-force (ozf)"_pc,    Mark::kNone, 0.2780139L},
    Unit{"pound-force (lbf)"_pc,    Mark::kNone, 4.448222L},
    Unit{"poundal"_pc,              Mark::kNone, 0.138255L},
    Unit{"ton-force (2000 lbf)"_pc, Mark::kNone, 8896.443L},
    Unit{"ton-force (long)"_pc,     Mark::kNone, 9964.02L},
    Unit{"ton-force (metric)"_pc,   Mark::kNone, 9806.65L},
};

// force per unit mass; base unit newton per kilogram (N/kg)
constexpr std::array kSpecificForceUnits = {
    Unit{"foot-pound per pound (thrust/weight [mass] ratio) (lbf/lb)"_pc, Mark::kNone, 9.80665L},
    Unit{"newton per kilogram (N/kg)"_pc,                                 Mark::kSi,   1},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kForce         = 1;
// Second entry of kToLists, the two force-per-mass units; like kForce = 1, it must track the order
// in which kToLists is written. lbf/lb is 9.80665 N/kg, the same number kilogram-force and
// kilopond have in newtons, but kToListOf sends them to different lists.
constexpr std::uint8_t kSpecificForce = 2;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 13> kToListOf = {
    kForce,          kForce,          kForce,          kForce,          kForce,          // 1-5
    kSpecificForce,  kForce,          kForce,          kSpecificForce,  kForce,          // 6-10
    kForce,          kForce,          kForce,                                            // 11-13
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kForceUnits,
                            .geometry = {.x1 = 12,
                                         .y1 = 8,
                                         .x2 = 68,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 22,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kSpecificForceUnits,
                            .geometry = {.x1 = 10,
                                         .y1 = 8,
                                         .x2 = 70,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 60,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

// The exported screen. Its from window spans x 10 to 70 with a 60-wide column, the same as the
// specific-force list; the force to-list spans x 12 to 68 with columnWidth 22. Kilogram-force and
// kilopond share 9.80665, so they convert 1:1, and ton-force (metric) at 9806.65 N is 1000 of
// them. kToListOf's fixed size 13 must match the count of kFromUnits, because a shorter
// initializer leaves trailing zeros.
const engine::ScreenDescription kForceScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 10,
                          .y1 = 6,
                          .x2 = 70,
                          .y2 = engine::ScreenRowsMinus(6),
                          .columnWidth = 60,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
