/*
 * Defines the flow conversion screen. One from-list of 54 units covers six quantities: volume
 * flow, mass flow, vapour permeability, vapour permeance, and fuel consumption by mass and by
 * volume. Each quantity also has its own smaller to-list in kToLists. For each 1-based from
 * position, kToListOf holds the 1-based place of that item's to-list, so kFromUnits, kToListOf and
 * kToLists must be edited together. Every from-unit appears again in exactly one to-list as a
 * separate entry with its own name and factor, so a changed factor must be changed in both places.
 * Factors are in the base unit noted above each to-list, and every factor-1 entry carries
 * Mark::kSi.
 */
#include "catalogue/flow.h"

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
    Unit{"acre-foot per hour"_pc,                                     Mark::kNone,   0.3426338438L},
    Unit{"cubic centimetres per second (cm³/s)"_pc,                   Mark::kSecond, 0.000001L},
    Unit{"cubic foot per hour (ft³/h)"_pc,                            Mark::kNone,   0.0000078658L},
    Unit{"cubic foot per minute (ft³/min)"_pc,                        Mark::kNone,   0.0004719474L},
    Unit{"cubic foot per second (ft³/s)"_pc,                          Mark::kNone,   0.02831685L},
    Unit{"cubic inch per minute (in³/min)"_pc,                        Mark::kNone,   0.0000002731177L},
    Unit{"cubic metre per day (m³/day)"_pc,                           Mark::kNone,   0.000011574L},
    Unit{"cubic metre per hour (m³/h)"_pc,                            Mark::kNone,   0.0002777778L},
    Unit{"cubic metre per joule (m³/J)"_pc,                           Mark::kSi,     1},
    Unit{"cubic metre per minute (m³/min)"_pc,                        Mark::kNone,   0.01666667L},
    Unit{"cubic metre per second (m³/s)"_pc,                          Mark::kSi,     1},
    Unit{"cubic yard per hour (yd³/h)"_pc,                            Mark::kNone,   0.00021237635L},
    Unit{"cubic yard per min (yd³/min)"_pc,                           Mark::kNone,   0.01274258L},
    Unit{"cubic yard per second (yd³/s)"_pc,                          Mark::kNone,   0.76455487L},
    Unit{"gallon (U.K.) per day (gal/day)"_pc,                        Mark::kNone,   5.2616667e-8L},
    Unit{"gallon (U.K.) per hour (gal/h)"_pc,                         Mark::kNone,   0.0000012628L},
    Unit{"gallon (U.K.) per minute (gal/min)"_pc,                     Mark::kNone,   0.000075768L},
    Unit{"gallon (U.K.) per second (gal/s)"_pc,                       Mark::kNone,   0.00454608L},
    Unit{"gallon (U.S. liquid)/(hp∙h) (sp. fuel consump.)"_pc,        Mark::kNone,   1.410089e-9L},
    Unit{"gallon (U.S. liquid)/day (gal/day)"_pc,                     Mark::kNone,   4.381264e-8L},
    Unit{"gallon (U.S. liquid)/hour (gal/h)"_pc,                      Mark::kNone,   0.0000010515L},
    Unit{"gallon (U.S. liquid)/minute (gal/min)"_pc,                  Mark::kNone,   0.0000630902L},
    Unit{"gallon (U.S. liquid)/second (gal/s)"_pc,                    Mark::kNone,   0.0037854L},
    Unit{"kilogram per joule (kg/J)"_pc,                              Mark::kSi,     1},
    Unit{"kilogram per pascal second metre (kg/[Pa∙s∙m])"_pc,         Mark::kSi,     1},
    Unit{"kilogram per pascal second square metre (kg/[Pa∙s∙m²])"_pc, Mark::kSi,     1},
    Unit{"kilogram per second (kg/s)"_pc,                             Mark::kSi,     1},
    Unit{"litres per day (L/day)"_pc,                                 Mark::kNone,   1.1574074e-8L},
    Unit{"litres per hour (L/h)"_pc,                                  Mark::kNone,   0.00000027778L},
    Unit{"litres per minute (L/min)"_pc,                              Mark::kNone,   0.00001666667L},
    Unit{"litres per second (L/s)"_pc,                                Mark::kNone,   0.001L},
    Unit{"million gallons (U.K.) per day"_pc,                         Mark::kNone,   0.052616782L},
    Unit{"million gallons (U.S.) per day"_pc,                         Mark::kNone,   0.043812637L},
    Unit{"miner's inches"_pc,                                         Mark::kNone,   0.0007079205L},
    Unit{"perm (0°C)"_pc,                                             Mark::kNone,   5.72135e-11L},
    Unit{"perm (23°C)"_pc,                                            Mark::kNone,   5.74525e-11L},
    Unit{"perm∙inches (0°C)"_pc,                                      Mark::kNone,   1.45322e-12L},
    Unit{"perm∙inches (23°C)"_pc,                                     Mark::kNone,   1.45929e-12L},
    Unit{"pound per hour (lb/h)"_pc,                                  Mark::kNone,   0.0001259979L},
    Unit{"pound per minute (lb/min)"_pc,                              Mark::kNone,   0.007559873L},
    Unit{"pound per second (lb/s)"_pc,                                Mark::kNone,   0.4535924L},
    Unit{"pound per (hp-h) (lb/(hp∙h) (sp. fuel consump.)"_pc,        Mark::kNone,   0.0000001689659L},
    Unit{"pound water (17°C) per hour"_pc,                            Mark::kNone,   0.0000075698578L / 60},
    Unit{"pound water (17°C) per minute"_pc,                          Mark::kNone,   0.0000075698578L},
    Unit{"pound water (17°C) per second"_pc,                          Mark::kNone,   0.0004541915L},
    Unit{"pound water (4°C) per hour"_pc,                             Mark::kNone,   0.000007560315L / 60},
    Unit{"pound water (4°C) per minute"_pc,                           Mark::kNone,   0.000007560315L},
    Unit{"pound water (4°C) per second"_pc,                           Mark::kNone,   0.000453618899L},
    Unit{"ton (long) per day (ton/day)"_pc,                           Mark::kNone,   0.011759802L},
    Unit{"ton (long) per hour (ton/h)"_pc,                            Mark::kNone,   0.282235255L},
    Unit{"ton (short) per day (ton/day)"_pc,                          Mark::kNone,   0.010499823L},
    Unit{"ton (short) per hour (ton/h)"_pc,                           Mark::kNone,   0.2519958L},
    Unit{"tonnes (metric) per day (ton/day)"_pc,                      Mark::kNone,   0.011574074L},
    Unit{"tonnes (metric) per hour (ton/h)"_pc,                       Mark::kNone,   0.2777778L},
};

// vapour permeability; base unit kilogram per pascal second metre (kg/[Pa∙s∙m])
constexpr std::array kPermeabilityUnits = {
    Unit{"kilogram per pascal second metre (kg/[Pa∙s∙m])"_pc, Mark::kSi,   1},
    Unit{"perm-inches (0°C)"_pc,                              Mark::kNone, 1.45322e-12L},
    Unit{"perm-inches (23°C)"_pc,                             Mark::kNone, 1.45929e-12L},
};

// vapour permeance; base unit kilogram per pascal second square metre (kg/[Pa∙s∙m²])
constexpr std::array kPermeanceUnits = {
    Unit{"kilogram per pascal second square metre (kg/[Pa∙s∙m²])"_pc, Mark::kSi,   1},
    Unit{"perm (0°C)"_pc,                                             Mark::kNone, 5.72135e-11L},
    Unit{"perm (23°C)"_pc,                                            Mark::kNone, 5.74525e-11L},
};

// mass per energy; base unit kilogram per joule (kg/J)
constexpr std::array kMassFuelConsumptionUnits = {
    Unit{"kilogram per joule (kg/J)"_pc,                           Mark::kSi,   1},
    Unit{"pound/(hp-h) (lb/(hp∙h) (specific fuel consumption)"_pc, Mark::kNone, 0.0000001689659L},
};

// mass flow; base unit kilogram per second (kg/s)
constexpr std::array kMassFlowUnits = {
    Unit{"kilogram per second (kg/s)"_pc,       Mark::kSi,   1},
    Unit{"pound per hour (lb/h)"_pc,            Mark::kNone, 0.0001259979L},
    Unit{"pound per minute (lb/min)"_pc,        Mark::kNone, 0.007559873L},
    Unit{"pound per second (lb/s)"_pc,          Mark::kNone, 0.4535924L},
    Unit{"ton (long) per day (ton/day)"_pc,     Mark::kNone, 0.011759802L},
    Unit{"ton (long) per hour (ton/h)"_pc,      Mark::kNone, 0.282235255L},
    Unit{"ton (short) per day (ton/day)"_pc,    Mark::kNone, 0.010499823L},
    Unit{"ton (short) per hour (ton/h)"_pc,     Mark::kNone, 0.2519958L},
    Unit{"tonne (metric) per day (ton/day)"_pc, Mark::kNone, 0.011574074L},
    Unit{"tonne (metric) per hour (ton/h)"_pc,  Mark::kNone, 0.2777778L},
};

// volume per energy; base unit cubic metre per joule (m³/J)
constexpr std::array kVolumeFuelConsumptionUnits = {
    Unit{"cubic metre per joule (m³/J)"_pc,                    Mark::kSi,   1},
    Unit{"gallon (U.S. liquid)/(hp∙h) (sp. fuel consump.)"_pc, Mark::kNone, 1.410089e-9L},
};

// volume flow; base unit cubic metre per second (m³/s)
constexpr std::array kVolumeFlowUnits = {
    Unit{"acre-foot per hour"_pc,                        Mark::kNone, 0.3426338438L},
    Unit{"cubic centimetre per second (cm³/s)"_pc,       Mark::kNone, 0.000001L},
    Unit{"cubic foot per hour (ft³/h)"_pc,               Mark::kNone, 0.0000078658L},
    Unit{"cubic foot per minute (ft³/min)"_pc,           Mark::kNone, 0.0004719474L},
    Unit{"cubic foot per second (ft³/s)"_pc,             Mark::kNone, 0.02831685L},
    Unit{"cubic inch per min (in³/min)"_pc,              Mark::kNone, 0.0000002731177L},
    Unit{"cubic metre per day (m³/day)"_pc,              Mark::kNone, 0.000011574L},
    Unit{"cubic metre per hour (m³/h)"_pc,               Mark::kNone, 0.0002777778L},
    Unit{"cubic metre per minute (m³/min)"_pc,           Mark::kNone, 0.01666667L},
    Unit{"cubic metre per second (m³/s)"_pc,             Mark::kSi,   1},
    Unit{"cubic yard per hour (yd³/h)"_pc,               Mark::kNone, 0.00021237635L},
    Unit{"cubic yard per min (yd³/min)"_pc,              Mark::kNone, 0.01274258L},
    Unit{"cubic yard per second (yd³/s)"_pc,             Mark::kNone, 0.76455487L},
    Unit{"gallon (U.K.) per day (gal/day)"_pc,           Mark::kNone, 5.2616667e-8L},
    Unit{"gallon (U.K.) per hour (gal/h)"_pc,            Mark::kNone, 0.0000012628L},
    Unit{"gallon (U.K.) per minute (gal/min)"_pc,        Mark::kNone, 0.000075768L},
    Unit{"gallon (U.K.) per second (gal/s)"_pc,          Mark::kNone, 0.00454608L},
    Unit{"gallon (U.S. liquid) per day (gal/day)"_pc,    Mark::kNone, 4.381264e-8L},
    Unit{"gallon (U.S. liquid) per hour (gal/h)"_pc,     Mark::kNone, 0.0000010515L},
    Unit{"gallon (U.S. liquid) per minute (gal/min)"_pc, Mark::kNone, 0.0000630902L},
    Unit{"gallon (U.S. liquid) per second (gal/s)"_pc,   Mark::kNone, 0.0037854L},
    Unit{"litres per day (L/day)"_pc,                    Mark::kNone, 1.1574074e-8L},
    Unit{"litres per hour (L/h)"_pc,                     Mark::kNone, 0.00000027778L},
    Unit{"litres per minute (L/min)"_pc,                 Mark::kNone, 0.00001666667L},
    Unit{"litres per second (L/s)"_pc,                   Mark::kNone, 0.001L},
    Unit{"million gallons (U.K.) per day"_pc,            Mark::kNone, 0.052616782L},
    Unit{"million gallons (U.S.) per day"_pc,            Mark::kNone, 0.043812637L},
    Unit{"miner's inches"_pc,                            Mark::kNone, 0.0007079205L},
    Unit{"pound water (17°C) per hour"_pc,               Mark::kNone, 0.0000075698578L / 60},
    Unit{"pound water (17°C) per minute"_pc,             Mark::kNone, 0.0000075698578L},
    Unit{"pound water (17°C) per second"_pc,             Mark::kNone, 0.0004541915L},
    Unit{"pound water (4°C) per hour"_pc,                Mark::kNone, 0.000007560315L / 60},
    Unit{"pound water (4°C) per minute"_pc,              Mark::kNone, 0.000007560315L},
    Unit{"pound water (4°C) per second"_pc,              Mark::kNone, 0.000453618899L},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kPermeability          = 1;
// Second entry of kToLists, the three vapour-permeance units; from-items 26, 35 and 36 point here.
// The values 1 to 6 must follow the order in which kToLists is written, so reordering or inserting
// a to-list means renumbering these constants. kToListOf uses only the names, so it then follows
// along. A 0 names no place, since places count from 1. That is also what any trailing kToListOf
// entry holds if the array's size is larger than its initializer list.
constexpr std::uint8_t kPermeance             = 2;
// Third entry, mass per energy in kg/J; from-items 24 and 42 point here. Both copies of the pound
// unit use 0.0000001689659, so one lb/(hp∙h) is 1.689659e-7 kg/J and one kg/J is 1 / 1.689659e-7 ≈
// 5.918e6 lb/(hp∙h). The from-list and to-list word this unit's name differently, so a text search
// for one spelling finds only one of the two entries.
constexpr std::uint8_t kMassFuelConsumption   = 3;
// Fourth entry, the ten mass-flow units in kg/s; from-items 27, 39 to 41 and 49 to 54 point here.
// Its window ends at ScreenRowsMinus(4) rather than the (7) used by the two- and three-unit lists,
// and it does not scroll by page. Each per-day ton factor is its per-hour factor over 24:
// 0.2777778 / 24 ≈ 0.011574074 for the tonne and 0.282235255 / 24 ≈ 0.011759802 for the long ton.
constexpr std::uint8_t kMassFlow              = 4;
// Fifth entry, volume per energy in m³/J; from-items 9 and 19 point here. Item 9 sits between m³/h
// and m³/min in kFromUnits. Its kToListOf entry is therefore the third column of the 7-9 row, the
// one value there that is not kVolumeFlow. Moving it within kFromUnits means moving that entry by
// the same number of places.
constexpr std::uint8_t kVolumeFuelConsumption = 5;
// Sixth and last entry, the 34 volume-flow units in m³/s, used by most from-items. It is the only
// to-list here with scrollByPage set and y1 = 4, like the from window that also scrolls by page.
// Each per-hour pound-water factor is its per-minute factor divided by 60: 0.0000075698578 / 60 ≈
// 1.2616e-7 m³/s. The per-second value 0.0004541915 is the per-minute one times 60. In every
// geometry in this file columnWidth equals x2 − x1, e.g. 62 − 19 = 43.
constexpr std::uint8_t kVolumeFlow            = 6;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 54> kToListOf = {
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 1-3
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 4-6
    kVolumeFlow,             kVolumeFlow,             kVolumeFuelConsumption,  // 7-9
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 10-12
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 13-15
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 16-18
    kVolumeFuelConsumption,  kVolumeFlow,             kVolumeFlow,             // 19-21
    kVolumeFlow,             kVolumeFlow,             kMassFuelConsumption,    // 22-24
    kPermeability,           kPermeance,              kMassFlow,               // 25-27
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 28-30
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 31-33
    kVolumeFlow,             kPermeance,              kPermeance,              // 34-36
    kPermeability,           kPermeability,           kMassFlow,               // 37-39
    kMassFlow,               kMassFlow,               kMassFuelConsumption,    // 40-42
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 43-45
    kVolumeFlow,             kVolumeFlow,             kVolumeFlow,             // 46-48
    kMassFlow,               kMassFlow,               kMassFlow,               // 49-51
    kMassFlow,               kMassFlow,               kMassFlow,               // 52-54
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kPermeabilityUnits,
                            .geometry = {.x1 = 16,
                                         .y1 = 8,
                                         .x2 = 64,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 48,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kPermeanceUnits,
                            .geometry = {.x1 = 12,
                                         .y1 = 8,
                                         .x2 = 68,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 56,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kMassFuelConsumptionUnits,
                            .geometry = {.x1 = 13,
                                         .y1 = 8,
                                         .x2 = 66,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 53,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kMassFlowUnits,
                            .geometry = {.x1 = 23,
                                         .y1 = 8,
                                         .x2 = 57,
                                         .y2 = engine::ScreenRowsMinus(4),
                                         .columnWidth = 34,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kVolumeFuelConsumptionUnits,
                            .geometry = {.x1 = 15,
                                         .y1 = 8,
                                         .x2 = 64,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 49,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kVolumeFlowUnits,
                            .geometry = {.x1 = 19,
                                         .y1 = 4,
                                         .x2 = 62,
                                         .y2 = engine::ScreenRowsMinus(4),
                                         .columnWidth = 43,
                                         .scrollByPage = true,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

// The exported screen. The from window shows kFromUnits between x 12 and 68 with the arrows title
// and page scrolling, and toListOf names the to-list for each from-item. Designated initializers
// must follow the declaration order of ScreenDescription's members, so any field added here goes
// in that order. Members left out, such as sameWindowTitle, take their default initialisers.
// kFromUnits, kToListOf and kToLists sit in the unnamed namespace, so every catalogue file can
// reuse those names without clashing.
const engine::ScreenDescription kFlowScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 12,
                          .y1 = 4,
                          .x2 = 68,
                          .y2 = engine::ScreenRowsMinus(5),
                          .columnWidth = 56,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
