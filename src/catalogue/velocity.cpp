#include "catalogue/velocity.h"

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
    Unit{"degrees (angular) per minute"_pc,             Mark::kNone,   0.000290888L},
    Unit{"degrees (angular) per second"_pc,             Mark::kNone,   0.017453293L},
    Unit{"centimetres per hour (cm/h)"_pc,              Mark::kSecond, 2.777778e-6L},
    Unit{"centimetres per minute (cm/min)"_pc,          Mark::kSecond, 0.0001666667L},
    Unit{"centimetres per second (cm/s)"_pc,            Mark::kSecond, 0.01L},
    Unit{"dekametre per hour (dam/h)"_pc,               Mark::kSecond, 0.002777778L},
    Unit{"dekametre per minute (dam/min)"_pc,           Mark::kSecond, 0.1666667L},
    Unit{"dekametre per second (dam/s)"_pc,             Mark::kSecond, 10},
    Unit{"femtometre per hour (fm/h)"_pc,               Mark::kSecond, 2.777778e-19L},
    Unit{"femtometre per minute (fm/min)"_pc,           Mark::kSecond, 1.666667e-17L},
    Unit{"femtometre per second (fm/s)"_pc,             Mark::kSecond, 1e-15L},
    Unit{"foot per hour (ft/h)"_pc,                     Mark::kNone,   0.00008466667L},
    Unit{"foot per minute (ft/min)"_pc,                 Mark::kNone,   0.00508L},
    Unit{"foot per second (ft/s)"_pc,                   Mark::kNone,   0.3048L},
    Unit{"hectometre per hour (hm/h)"_pc,               Mark::kSecond, 0.02777778L},
    Unit{"hectometre per minute (hm/min)"_pc,           Mark::kSecond, 1.666667L},
    Unit{"hecotmetre per second (hm/s)"_pc,             Mark::kSecond, 100},
    Unit{"inch per hour (in/h)"_pc,                     Mark::kNone,   7.055556e-6L},
    Unit{"inch per minute (in/min)"_pc,                 Mark::kNone,   0.0004233333L},
    Unit{"inch per second (in/s)"_pc,                   Mark::kNone,   0.0254L},
    Unit{"kilometre per hour (km/h)"_pc,                Mark::kSecond, 0.2777778L},
    Unit{"kilometre per minute (km/min)"_pc,            Mark::kSecond, 16.66667L},
    Unit{"kilometre per second (km/s)"_pc,              Mark::kSecond, 1000},
    Unit{"knot (international)"_pc,                     Mark::kNone,   0.5144444L},
    Unit{"metre per hour (m/h)"_pc,                     Mark::kSecond, 0.0002777778L},
    Unit{"metre per minute (m/min)"_pc,                 Mark::kSecond, 0.01666667L},
    Unit{"metre per second (m/s)"_pc,                   Mark::kSi,     1},
    Unit{"micrometre per hour (µm/h)"_pc,               Mark::kSecond, 2.777778e-10L},
    Unit{"micrometre per minute (µm/min)"_pc,           Mark::kSecond, 1.666667e-8L},
    Unit{"micrometre per second (µm/min)"_pc,           Mark::kSecond, 1e-6L},
    Unit{"mile per hour (mi/h) (international)"_pc,     Mark::kNone,   0.44704L},
    Unit{"mile per minute (mi/min) (international)"_pc, Mark::kNone,   26.8224L},
    Unit{"mile per second (mi/s) (international)"_pc,   Mark::kNone,   1609.344L},
    Unit{"millimetre per hour (mm/h)"_pc,               Mark::kSecond, 2.777777e-7L},
    Unit{"millimetre per minute (mm/min)"_pc,           Mark::kSecond, 0.00001666667L},
    Unit{"millimetre per second (mm/s)"_pc,             Mark::kSecond, 0.001L},
    Unit{"nanometre per hour (nm/h)"_pc,                Mark::kSecond, 2.777778e-13L},
    Unit{"nanometre per minute (nm/min)"_pc,            Mark::kSecond, 1.666667e-11L},
    Unit{"nanometre per second (nm/s)"_pc,              Mark::kSecond, 1e-9L},
    Unit{"picometre per hour (pm/h)"_pc,                Mark::kSecond, 2.777778e-16L},
    Unit{"picometre per minute (pm/min)"_pc,            Mark::kSecond, 1.666667e-14L},
    Unit{"picometre per second (pm/s)"_pc,              Mark::kSecond, 1e-12L},
    Unit{"radian per hour (rad/h)"_pc,                  Mark::kNone,   0.0002777778L},
    Unit{"radian per minute (rad/min)"_pc,              Mark::kNone,   0.01666667L},
    Unit{"radian per second (rad/s)"_pc,                Mark::kSi,     1},
    Unit{"revolutions per day (rpd or r/day)"_pc,       Mark::kNone,   0.000072722052L},
    Unit{"revolutions per hour (rph or r/h)"_pc,        Mark::kNone,   0.00174533L},
    Unit{"revolutions per minute (rpm or r/min)"_pc,    Mark::kNone,   0.1047198L},
    Unit{"revolutions per second (rps or r/s)"_pc,      Mark::kNone,   6.2831853L},
};

// linear velocity; base unit metre per second (m/s)
constexpr std::array kLinearVelocityUnits = {
    Unit{"centimetres per hour (cm/h)"_pc,              Mark::kSecond, 2.777778e-6L},
    Unit{"centimetres per minute (cm/min)"_pc,          Mark::kSecond, 0.0001666667L},
    Unit{"centimetres per second (cm/s)"_pc,            Mark::kSecond, 0.01L},
    Unit{"dekametre per hour (dam/h)"_pc,               Mark::kSecond, 0.002777778L},
    Unit{"dekametre per minute (dam/min)"_pc,           Mark::kSecond, 0.1666667L},
    Unit{"dekametre per second (dam/s)"_pc,             Mark::kSecond, 10},
    Unit{"femtometre per hour (fm/h)"_pc,               Mark::kSecond, 2.777778e-19L},
    Unit{"femtometre per minute (fm/min)"_pc,           Mark::kSecond, 1.666667e-17L},
    Unit{"femtometre per second (fm/s)"_pc,             Mark::kSecond, 1e-15L},
    Unit{"foot per hour (ft/h)"_pc,                     Mark::kNone,   0.00008466667L},
    Unit{"foot per minute (ft/min)"_pc,                 Mark::kNone,   0.00508L},
    Unit{"foot per second (ft/s)"_pc,                   Mark::kNone,   0.3048L},
    Unit{"hectometre per hour (hm/h)"_pc,               Mark::kSecond, 0.02777778L},
    Unit{"hectometre per minute (hm/min)"_pc,           Mark::kSecond, 1.666667L},
    Unit{"hecotmetre per second (hm/s)"_pc,             Mark::kSecond, 100},
    Unit{"inch per hour (in/h)"_pc,                     Mark::kNone,   7.055556e-6L},
    Unit{"inch per minute (in/min)"_pc,                 Mark::kNone,   0.0004233333L},
    Unit{"inch per second (in/s)"_pc,                   Mark::kNone,   0.0254L},
    Unit{"kilometre per hour (km/h)"_pc,                Mark::kSecond, 0.2777778L},
    Unit{"kilometre per minute (km/min)"_pc,            Mark::kSecond, 16.66667L},
    Unit{"kilometre per second (km/s)"_pc,              Mark::kSecond, 1000},
    Unit{"knot (international)"_pc,                     Mark::kNone,   0.5144444L},
    Unit{"metre per hour (m/h)"_pc,                     Mark::kSecond, 0.0002777778L},
    Unit{"metre per minute (m/min)"_pc,                 Mark::kSecond, 0.01666667L},
    Unit{"metre per second (m/s)"_pc,                   Mark::kSi,     1},
    Unit{"micrometre per hour (µm/h)"_pc,               Mark::kSecond, 2.777778e-10L},
    Unit{"micrometre per minute (µm/min)"_pc,           Mark::kSecond, 1.666667e-8L},
    Unit{"micrometre per second (µm/min)"_pc,           Mark::kSecond, 1e-6L},
    Unit{"mile per hour (mi/h) (international)"_pc,     Mark::kNone,   0.44704L},
    Unit{"mile per minute (mi/min) (international)"_pc, Mark::kNone,   26.8224L},
    Unit{"mile per second (mi/s) (international)"_pc,   Mark::kNone,   1609.344L},
    Unit{"millimetre per hour (mm/h)"_pc,               Mark::kSecond, 2.777777e-7L},
    Unit{"millimetre per minute (mm/min)"_pc,           Mark::kSecond, 0.00001666667L},
    Unit{"millimetre per second (mm/s)"_pc,             Mark::kSecond, 0.001L},
    Unit{"nanometre per hour (nm/h)"_pc,                Mark::kSecond, 2.777778e-13L},
    Unit{"nanometre per minute (nm/min)"_pc,            Mark::kSecond, 1.666667e-11L},
    Unit{"nanometre per second (nm/s)"_pc,              Mark::kSecond, 1e-9L},
    Unit{"picometre per hour (pm/h)"_pc,                Mark::kSecond, 2.777778e-16L},
    Unit{"picometre per minute (pm/min)"_pc,            Mark::kSecond, 1.666667e-14L},
    Unit{"picometre per second (pm/s)"_pc,              Mark::kSecond, 1e-12L},
};

// angular velocity; base unit radian per second (rad/s)
constexpr std::array kAngularVelocityUnits = {
    Unit{"degrees (angular) per minute"_pc,          Mark::kNone, 0.000290888L},
    Unit{"degrees (angular) per second"_pc,          Mark::kNone, 0.017453293L},
    Unit{"radian per hour (rad/h)"_pc,               Mark::kNone, 0.0002777778L},
    Unit{"radian per minute (rad/min)"_pc,           Mark::kNone, 0.01666667L},
    Unit{"radian per second (rad/s)"_pc,             Mark::kSi,   1},
    Unit{"revolutions per day (rpd or r/day)"_pc,    Mark::kNone, 0.000072722052L},
    Unit{"revolutions per hour (rph or r/h)"_pc,     Mark::kNone, 0.00174533L},
    Unit{"revolutions per minute (rpm or r/min)"_pc, Mark::kNone, 0.1047198L},
    Unit{"revolutions per second (rps or r/s)"_pc,   Mark::kNone, 6.2831853L},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kLinearVelocity  = 1;
constexpr std::uint8_t kAngularVelocity = 2;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 49> kToListOf = {
    kAngularVelocity,  kAngularVelocity,  kLinearVelocity,   kLinearVelocity,   // 1-4
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 5-8
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 9-12
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 13-16
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 17-20
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 21-24
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 25-28
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 29-32
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 33-36
    kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   kLinearVelocity,   // 37-40
    kLinearVelocity,   kLinearVelocity,   kAngularVelocity,  kAngularVelocity,  // 41-44
    kAngularVelocity,  kAngularVelocity,  kAngularVelocity,  kAngularVelocity,  // 45-48
    kAngularVelocity,                                                           // 49
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kLinearVelocityUnits,
                            .geometry = {.x1 = 19,
                                         .y1 = 5,
                                         .x2 = 60,
                                         .y2 = engine::ScreenRowsMinus(4),
                                         .columnWidth = 42,
                                         .scrollByPage = true,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kAngularVelocityUnits,
                            .geometry = {.x1 = 20,
                                         .y1 = 7,
                                         .x2 = 59,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 39,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

const engine::ScreenDescription kVelocityScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 19,
                          .y1 = 4,
                          .x2 = 61,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 42,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
