/*
 * Defines the heat conversion screen: a from-list of 45 units spread over eleven thermal
 * quantities, with one to-list per quantity in kToLists. For each 1-based from position, kToListOf
 * holds the 1-based place of its to-list. The kHeat… and kThermal… constants name those places in
 * the order kToLists is written. Each from-unit appears again in exactly one to-list with its own
 * copy of the factor, so a factor edit needs both copies. Factors are in each to-list's base unit,
 * and every factor-1 entry carries Mark::kSi.
 */
#include "catalogue/heat.h"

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
    Unit{"Btu (International Table)∙ft / (h∙ft²∙°F) (thermal conductivity)"_pc, Mark::kNone, 1.730735L},
    Unit{"Btu (thermochemical)∙ft / (h∙ft²∙°F) (thermal conductivity)"_pc,      Mark::kNone, 1.729577L},
    Unit{"Btu (International Table)∙in / (h∙ft²∙°F) (thermal conductivity)"_pc, Mark::kNone, 0.1442279L},
    Unit{"Btu (thermochemical)∙in / (h∙ft²∙°F) (thermal conductivity)"_pc,      Mark::kNone, 0.1441314L},
    Unit{"Btu (International Table)∙in / (s∙ft²∙°F) (thermal conductivity)"_pc, Mark::kNone, 519.2204L},
    Unit{"Btu (thermochemical)∙in / (s∙ft²∙°F) (thermal conductivity)"_pc,      Mark::kNone, 518.8732L},
    Unit{"Btu (International Table) / ft²"_pc,                                  Mark::kNone, 11356.53L},
    Unit{"Btu (thermochemical) / ft²"_pc,                                       Mark::kNone, 11348.93L},
    Unit{"Btu (International Table) / (h∙ft²∙°F) (thermal conductance)"_pc,     Mark::kNone, 5.678263L},
    Unit{"Btu (thermochemcial) / (h∙ft²∙°F) (thermal conductance)"_pc,          Mark::kNone, 5.674466L},
    Unit{"Btu (International Table) / (s∙ft²∙°F)"_pc,                           Mark::kNone, 20441.75L},
    Unit{"Btu (thermochemical) / (s∙ft²∙°F)"_pc,                                Mark::kNone, 20428.08L},
    Unit{"Btu (International Table) / lb"_pc,                                   Mark::kNone, 2326},
    Unit{"Btu (thermochemical) / lb"_pc,                                        Mark::kNone, 2324.444L},
    Unit{"Btu (International Table) / (lb∙°F) (heat capacity)"_pc,              Mark::kNone, 4186.8L},
    Unit{"Btu (thermochemical) / (lb∙°F) (heat capacity)"_pc,                   Mark::kNone, 4184},
    Unit{"Btu (International Table) / ft³"_pc,                                  Mark::kNone, 37258.95L},
    Unit{"Btu (thermochemical) / ft³"_pc,                                       Mark::kNone, 37234.02L},
    Unit{"cal (thermochemical) / (cm∙s∙°C)"_pc,                                 Mark::kNone, 418.4L},
    Unit{"cal (thermochemical) / cm²"_pc,                                       Mark::kNone, 41840},
    Unit{"cal (thermochemical) / (cm²∙min)"_pc,                                 Mark::kNone, 697.3333L},
    Unit{"cal (thermochemical) / (cm²∙s)"_pc,                                   Mark::kNone, 41840},
    Unit{"cal (International Table) / g"_pc,                                    Mark::kNone, 4186.8L},
    Unit{"cal (thermochemical) / g"_pc,                                         Mark::kNone, 4184},
    Unit{"cal (International Table) / (g∙°C)"_pc,                               Mark::kNone, 4186.8L},
    Unit{"cal (thermochemical) / (g∙°C)"_pc,                                    Mark::kNone, 4184},
    Unit{"cal (thermochemical) / min"_pc,                                       Mark::kNone, 0.06973333L},
    Unit{"cal (thermochemical) / s"_pc,                                         Mark::kNone, 4.184L},
    Unit{"clo"_pc,                                                              Mark::kNone, 0.155L},
    Unit{"°F∙h∙ft² / Btu (International Table) (thermal resistance)"_pc,        Mark::kNone, 0.1761102L},
    Unit{"°F∙h∙ft² / Btu (thermochemical) (thermal resistance)"_pc,             Mark::kNone, 0.176228L},
    Unit{"°F∙h∙ft² / [Btu (International Table)∙in] (thermal resistivity)"_pc,  Mark::kNone, 6.933471L},
    Unit{"°F∙h∙ft² / [Btu (thermochemical)∙in] (thermal resistivity)"_pc,       Mark::kNone, 6.938113L},
    Unit{"ft² / h (thermal diffusivity)"_pc,                                    Mark::kNone, 2.58064e-5L},
    Unit{"joule per cubic metre (J/m³)"_pc,                                     Mark::kSi,   1},
    Unit{"joule per kilogram (J/kg)"_pc,                                        Mark::kSi,   1},
    Unit{"joule per kilogram kelvin (J/kg∙K)"_pc,                               Mark::kSi,   1},
    Unit{"joule per square metre (J/m²)"_pc,                                    Mark::kSi,   1},
    Unit{"kelvin metre per watt (K∙m/W)"_pc,                                    Mark::kSi,   1},
    Unit{"kelvin square metre per watt (K∙m²/W)"_pc,                            Mark::kSi,   1},
    Unit{"square metre per second (m²/s)"_pc,                                   Mark::kSi,   1},
    Unit{"watt (W)"_pc,                                                         Mark::kSi,   1},
    Unit{"watt per metre kelvin (W/[m∙K])"_pc,                                  Mark::kSi,   1},
    Unit{"watt per square metre (W/m²)"_pc,                                     Mark::kSi,   1},
    Unit{"watt per square metre kelvin (W/[m²∙K])"_pc,                          Mark::kSi,   1},
};

// heat per unit volume; base unit joule per cubic metre (J/m³)
constexpr std::array kHeatPerVolumeUnits = {
    Unit{"Btu (International Table) / ft³"_pc, Mark::kNone, 37258.95L},
    Unit{"Btu (thermochemical) / ft³"_pc,      Mark::kNone, 37234.02L},
    Unit{"joule per cubic metre (J/m³)"_pc,    Mark::kSi,   1},
};

// heat per unit mass; base unit joule per kilogram (J/kg)
constexpr std::array kHeatPerMassUnits = {
    Unit{"Btu (International Table) / lb"_pc, Mark::kNone, 2326},
    Unit{"Btu (thermochemical) / lb"_pc,      Mark::kNone, 2324.444L},
    Unit{"cal (International Table) / g"_pc,  Mark::kNone, 4186.8L},
    Unit{"cal (thermochemical) / g"_pc,       Mark::kNone, 4184},
    Unit{"joule per kilogram (J/kg)"_pc,      Mark::kSi,   1},
};

// heat capacity; base unit joule per kilogram kelvin (J/(kg∙K))
constexpr std::array kHeatCapacityUnits = {
    Unit{"Btu (International Table) / (lb∙°F) (heat capacity)"_pc, Mark::kNone, 4186.8L},
    Unit{"Btu (thermochemical) / (lb∙°F) (heat capacity)"_pc,      Mark::kNone, 4184},
    Unit{"cal (International Table) / (g∙°C)"_pc,                  Mark::kNone, 4186.8L},
    Unit{"cal (thermochemical) / (g∙°C)"_pc,                       Mark::kNone, 4184},
    Unit{"joule per kilogram kelvin (J/(kg∙K))"_pc,                Mark::kSi,   1},
};

// heat per unit area; base unit joule per square metre (J/m²)
constexpr std::array kHeatPerAreaUnits = {
    Unit{"Btu (International Table) / ft²"_pc, Mark::kNone, 11356.53L},
    Unit{"Btu (thermochemical) / ft²"_pc,      Mark::kNone, 11348.93L},
    Unit{"cal (thermochemical) / cm²"_pc,      Mark::kNone, 41840},
    Unit{"joule per square metre (J/m²)"_pc,   Mark::kSi,   1},
};

// thermal resistivity; base unit kelvin metre per watt (K∙m/W)
constexpr std::array kThermalResistivityUnits = {
    Unit{"°F∙h∙ft² / [Btu (International Table)∙in] (thermal resistivity)"_pc, Mark::kNone, 6.933471L},
    Unit{"°F∙h∙ft² / [Btu (thermochemical)∙in] (thermal resistivity)"_pc,      Mark::kNone, 6.938113L},
    Unit{"kelvin metre per watt (K∙m/W)"_pc,                                   Mark::kSi,   1},
};

// thermal resistance; base unit kelvin square metre per watt (K∙m²/W)
constexpr std::array kThermalResistanceUnits = {
    Unit{"clo"_pc,                                                       Mark::kNone, 0.155L},
    Unit{"°F∙h∙ft² / Btu (International Table) (thermal resistance)"_pc, Mark::kNone, 0.1761102L},
    Unit{"°F∙h∙ft² / Btu (thermochemical) (thermal resistance)"_pc,      Mark::kNone, 0.176228L},
    Unit{"kelvin square metre per watt (K∙m²/W)"_pc,                     Mark::kSi,   1},
};

// thermal diffusivity; base unit square metre per second (m²/s)
constexpr std::array kThermalDiffusivityUnits = {
    Unit{"ft² / h (thermal diffusivity)"_pc,  Mark::kNone, 2.58064e-5L},
    Unit{"square metre per second (m²/s)"_pc, Mark::kSi,   1},
};

// heat flow rate; base unit watt (W)
constexpr std::array kHeatFlowUnits = {
    Unit{"cal (thermochemical) / min"_pc, Mark::kNone, 0.06973333L},
    Unit{"cal (thermochemical) / s"_pc,   Mark::kNone, 4.184L},
    Unit{"watt (W)"_pc,                   Mark::kSi,   1},
};

// thermal conductivity; base unit watt per metre kelvin (W/[m∙K])
constexpr std::array kThermalConductivityUnits = {
    Unit{"Btu (International Table)∙ft / (h∙ft²∙°F) (thermal conductivity)"_pc, Mark::kNone, 1.730735L},
    Unit{"Btu (thermochemical)∙ft / (h∙ft²∙°F) (thermal conductivity)"_pc,      Mark::kNone, 1.729577L},
    Unit{"Btu (International Table)∙in / (h∙ft²∙°F) (thermal conductivity)"_pc, Mark::kNone, 0.1442279L},
    Unit{"Btu (thermochemical)∙in / (h∙ft²∙°F) (thermal conductivity)"_pc,      Mark::kNone, 0.1441314L},
    Unit{"Btu (International Table)∙in / (s∙ft²∙°F) (thermal conductivity)"_pc, Mark::kNone, 519.2204L},
    Unit{"Btu (thermochemical)∙in / (s∙ft²∙°F) (thermal conductivity)"_pc,      Mark::kNone, 518.8732L},
    Unit{"cal (thermochemical) / (cm∙s∙°C)"_pc,                                 Mark::kNone, 418.4L},
    Unit{"watt per metre kelvin (W/[m∙K])"_pc,                                  Mark::kSi,   1},
};

// heat flux density; base unit watt per square metre (W/m²)
constexpr std::array kHeatFluxUnits = {
    Unit{"cal (thermochemical) / (cm²∙min)"_pc, Mark::kNone, 697.3333L},
    Unit{"cal (thermochemical) / (cm²∙s)"_pc,   Mark::kNone, 41840},
    Unit{"watt per square metre (W/m²)"_pc,     Mark::kSi,   1},
};

// thermal conductance; base unit watt per square metre kelvin (W/[m²∙K])
constexpr std::array kThermalConductanceUnits = {
    Unit{"Btu (International Table) / (h∙ft²∙°F) (thermal conductance)"_pc, Mark::kNone, 5.678263L},
    Unit{"Btu (thermochemcial) / (h∙ft²∙°F) (thermal conductance)"_pc,      Mark::kNone, 5.674466L},
    Unit{"Btu (International Table) / (s∙ft²∙°F)"_pc,                       Mark::kNone, 20441.75L},
    Unit{"Btu (thermochemical) / (s∙ft²∙°F)"_pc,                            Mark::kNone, 20428.08L},
    Unit{"watt per square metre kelvin (W/[m²∙K])"_pc,                      Mark::kSi,   1},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kHeatPerVolume       = 1;
// Second entry, five units in J/kg; from-items 13, 14, 23, 24 and 36 point here. Btu
// (International Table)/lb is 2326 and cal (International Table)/g is 4186.8, so one cal/g equals
// 4186.8 / 2326 = 1.8 Btu/lb.
constexpr std::uint8_t kHeatPerMass         = 2;
// Third entry, J/(kg∙K); from-items 15, 16, 25, 26 and 37 point here. The International Table
// Btu/(lb∙°F) and cal/(g∙°C) share 4186.8, and the thermochemical pair shares 4184, so each pair
// converts 1:1. The to-list writes the base unit as J/(kg∙K), while the from-list writes J/kg∙K.
constexpr std::uint8_t kHeatCapacity        = 3;
// Fourth entry, J/m²; from-items 7, 8, 20 and 38 point here. cal/cm² is 41840 J/m², the same
// number as cal/(cm²∙s) in the heat-flux list. kToListOf sends the two units to different lists.
constexpr std::uint8_t kHeatPerArea         = 4;
// Fifth entry, K∙m/W; from-items 32, 33 and 39 point here. Its window, like those for thermal
// resistance and conductivity, spans x 7 to 73, the same as the from window.
constexpr std::uint8_t kThermalResistivity  = 5;
// Sixth entry, K∙m²/W; from-items 29 (clo), 30, 31 and 40 point here. One clo is 0.155 K∙m²/W, so
// 1 K∙m²/W is 1 / 0.155 ≈ 6.45 clo.
constexpr std::uint8_t kThermalResistance   = 6;
// Seventh entry, m²/s; only from-items 34 and 41 point here. One ft²/h is 2.58064e-5 m²/s, so 1
// m²/s is about 38750 ft²/h.
constexpr std::uint8_t kThermalDiffusivity  = 7;
// Eighth entry, watts; from-items 27, 28 and 42 point here. The per-minute calorie factor is the
// per-second one over 60: 4.184 / 60 ≈ 0.06973333.
constexpr std::uint8_t kHeatFlow            = 8;
// Ninth entry and the largest to-list, eight units in W/(m∙K); from-items 1 to 6, 19 and 43 point
// here. Each hourly per-foot Btu factor is 12 times the matching per-inch one: 0.1442279 × 12 ≈
// 1.730735 and 0.1441314 × 12 ≈ 1.729577.
constexpr std::uint8_t kThermalConductivity = 9;
constexpr std::uint8_t kHeatFlux            = 10;
// Eleventh and last entry, W/(m²∙K); from-items 9 to 12 and 45 point here. Each per-second Btu
// factor is 3600 times its hourly one: 5.678263 × 3600 ≈ 20441.75. Any kToListOf value outside 1
// to 11 names no entry of this 11-entry kToLists.
constexpr std::uint8_t kThermalConductance  = 11;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 45> kToListOf = {
    kThermalConductivity,  kThermalConductivity,  kThermalConductivity,  // 1-3
    kThermalConductivity,  kThermalConductivity,  kThermalConductivity,  // 4-6
    kHeatPerArea,          kHeatPerArea,          kThermalConductance,   // 7-9
    kThermalConductance,   kThermalConductance,   kThermalConductance,   // 10-12
    kHeatPerMass,          kHeatPerMass,          kHeatCapacity,         // 13-15
    kHeatCapacity,         kHeatPerVolume,        kHeatPerVolume,        // 16-18
    kThermalConductivity,  kHeatPerArea,          kHeatFlux,             // 19-21
    kHeatFlux,             kHeatPerMass,          kHeatPerMass,          // 22-24
    kHeatCapacity,         kHeatCapacity,         kHeatFlow,             // 25-27
    kHeatFlow,             kThermalResistance,    kThermalResistance,    // 28-30
    kThermalResistance,    kThermalResistivity,   kThermalResistivity,   // 31-33
    kThermalDiffusivity,   kHeatPerVolume,        kHeatPerMass,          // 34-36
    kHeatCapacity,         kHeatPerArea,          kThermalResistivity,   // 37-39
    kThermalResistance,    kThermalDiffusivity,   kHeatFlow,             // 40-42
    kThermalConductivity,  kHeatFlux,             kThermalConductance,   // 43-45
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kHeatPerVolumeUnits,
                            .geometry = {.x1 = 12,
                                         .y1 = 8,
                                         .x2 = 68,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 60,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kHeatPerMassUnits,
                            .geometry = {.x1 = 12,
                                         .y1 = 8,
                                         .x2 = 68,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 32,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kHeatCapacityUnits,
                            .geometry = {.x1 = 14,
                                         .y1 = 8,
                                         .x2 = 67,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 53,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kHeatPerAreaUnits,
                            .geometry = {.x1 = 14,
                                         .y1 = 8,
                                         .x2 = 67,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 33,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kThermalResistivityUnits,
                            .geometry = {.x1 = 7,
                                         .y1 = 8,
                                         .x2 = 73,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 65,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kThermalResistanceUnits,
                            .geometry = {.x1 = 7,
                                         .y1 = 8,
                                         .x2 = 73,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 65,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kThermalDiffusivityUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 56,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 32,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kHeatFlowUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 56,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 28,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kThermalConductivityUnits,
                            .geometry = {.x1 = 7,
                                         .y1 = 8,
                                         .x2 = 73,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 66,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kHeatFluxUnits,
                            .geometry = {.x1 = 23,
                                         .y1 = 8,
                                         .x2 = 57,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 34,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kThermalConductanceUnits,
                            .geometry = {.x1 = 9,
                                         .y1 = 8,
                                         .x2 = 70,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 62,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

// The exported screen. The from window spans x 7 to 73 with a 66-wide column, runs from y1 4 to
// ScreenRowsMinus(4), and scrolls by page over its 45 units. Every to-list here starts at y1 8,
// ends at ScreenRowsMinus(7) and does not scroll by page. Members must stay in ScreenDescription's
// declaration order for the designated initializers to compile, and sameWindowTitle, not given,
// takes its default. kToListOf's fixed size 45 must match the count of kFromUnits, because a
// shorter initializer leaves trailing zeros that name no to-list.
const engine::ScreenDescription kHeatScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 7,
                          .y1 = 4,
                          .x2 = 73,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 66,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
