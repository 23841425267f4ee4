/*
 * Defines the electricity and magnetism screen from three parts: one 87-entry from-list that mixes
 * eleven quantities, eleven smaller to-lists (one per quantity), and kToListOf, which assigns each
 * from-list entry to one to-list. kToListOf is read position by position against kFromUnits. Each
 * of its values is a place in kToLists counted from 1, so kToLists must keep the order of the
 * constants kCurrent to kResistivity. Each factor is the unit's size in the base unit of its own
 * quantity. The from-list has eleven entries marked kSi, one per quantity, so factors of different
 * quantities cannot be compared with each other.
 */
#include "catalogue/electricity_magnetism.h"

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
    Unit{"abampere"_pc,                               Mark::kNone,   10},
    Unit{"abampere per centimetre"_pc,                Mark::kNone,   1000},
    Unit{"abampere per inch"_pc,                      Mark::kNone,   393.7007874L},
    Unit{"abcoulomb"_pc,                              Mark::kNone,   10},
    Unit{"abfarad"_pc,                                Mark::kNone,   1e9L},
    Unit{"abhenry"_pc,                                Mark::kNone,   1e-9L},
    Unit{"abmho"_pc,                                  Mark::kNone,   1e9L},
    Unit{"abohm"_pc,                                  Mark::kNone,   1e-9L},
    Unit{"abohm centimetre"_pc,                       Mark::kNone,   1e-11L},
    Unit{"abvolt"_pc,                                 Mark::kNone,   1e-8L},
    Unit{"ampere (A)"_pc,                             Mark::kSi,     1},
    Unit{"ampere (International) (A)"_pc,             Mark::kNone,   0.999835027L},
    Unit{"ampere hour (amp-hr)"_pc,                   Mark::kNone,   3600},
    Unit{"ampere per centimetre (A/cm)"_pc,           Mark::kSecond, 100},
    Unit{"ampere per inch (A/in)"_pc,                 Mark::kNone,   39.3700784L},
    Unit{"ampere per metre (A/m)"_pc,                 Mark::kSi,     1},
    Unit{"coulomb (C)"_pc,                            Mark::kSi,     1},
    Unit{"coulomb (International) (C)"_pc,            Mark::kNone,   0.999835027L},
    Unit{"coulomb per second (C/s)"_pc,               Mark::kNone,   1},
    Unit{"coulomb (Int.) per second (C/s)"_pc,        Mark::kNone,   0.999835027L},
    Unit{"electronic charge"_pc,                      Mark::kNone,   1.6022e-19L},
    Unit{"EMU of capacitance"_pc,                     Mark::kNone,   1e9L},
    Unit{"EMU of current"_pc,                         Mark::kNone,   10},
    Unit{"EMU of electric potential"_pc,              Mark::kNone,   1e-8L},
    Unit{"EMU of inductance"_pc,                      Mark::kNone,   1e-9L},
    Unit{"EMU of resistance"_pc,                      Mark::kNone,   1e-9L},
    Unit{"ESU of capacitance"_pc,                     Mark::kNone,   1.11265e-12L},
    Unit{"ESU of current"_pc,                         Mark::kNone,   3.3356e-10L},
    Unit{"ESU of electric potential"_pc,              Mark::kNone,   299.79L},
    Unit{"ESU of inductance"_pc,                      Mark::kNone,   8.987554e11L},
    Unit{"ESU of resistance"_pc,                      Mark::kNone,   8.987554e11L},
    Unit{"farad (F)"_pc,                              Mark::kSi,     1},
    Unit{"farad (International)"_pc,                  Mark::kNone,   0.999505245L},
    Unit{"faraday (based on Carbon-12)"_pc,           Mark::kNone,   96487},
    Unit{"faraday (chemical)"_pc,                     Mark::kNone,   96495.7L},
    Unit{"faraday (physical)"_pc,                     Mark::kNone,   96521.9L},
    Unit{"faraday (chemical) per second"_pc,          Mark::kNone,   96495.7L},
    Unit{"faraday (physical) per second"_pc,          Mark::kNone,   96521.9L},
    Unit{"henry (H)"_pc,                              Mark::kSi,     1},
    Unit{"gamma"_pc,                                  Mark::kNone,   1e-9L},
    Unit{"gauss"_pc,                                  Mark::kNone,   1e-4L},
    Unit{"gilbert"_pc,                                Mark::kNone,   0.79577472L},
    Unit{"gilbert per centimetre"_pc,                 Mark::kNone,   79.57747151L},
    Unit{"kilolines"_pc,                              Mark::kNone,   1e-5L},
    Unit{"lines"_pc,                                  Mark::kNone,   1e-8L},
    Unit{"maxwell"_pc,                                Mark::kNone,   1e-8L},
    Unit{"maxwell (International)"_pc,                Mark::kNone,   1.000331e-8L},
    Unit{"megohms (MΩ)"_pc,                           Mark::kNone,   1e6L},
    Unit{"microfarad (µF)"_pc,                        Mark::kNone,   1e-6L},
    Unit{"microhenries (µH)"_pc,                      Mark::kNone,   1e-6L},
    Unit{"microohms (µΩ)"_pc,                         Mark::kNone,   1e-6L},
    Unit{"microohm centimetre (µΩ∙cm)"_pc,            Mark::kNone,   1e-8L},
    Unit{"microohm inches (µΩ∙in)"_pc,                Mark::kNone,   2.54e-8L},
    Unit{"millihenries (mH)"_pc,                      Mark::kNone,   0.001L},
    Unit{"millivolts (mV)"_pc,                        Mark::kNone,   0.001L},
    Unit{"MKS Unit (charge)"_pc,                      Mark::kNone,   1},
    Unit{"MKS Unit (conductance)"_pc,                 Mark::kNone,   1},
    Unit{"MKS Unit (current)"_pc,                     Mark::kNone,   1},
    Unit{"MKS Unit (elec. potential)"_pc,             Mark::kNone,   1},
    Unit{"MKS Unit (mag. field strength)"_pc,         Mark::kNone,   1},
    Unit{"MKS Unit (inductance)"_pc,                  Mark::kNone,   1},
    Unit{"MKS Unit (magnetic flux)"_pc,               Mark::kNone,   1},
    Unit{"MKS Unit (resistivity)"_pc,                 Mark::kNone,   1},
    Unit{"mho"_pc,                                    Mark::kNone,   1},
    Unit{"mho (International)"_pc,                    Mark::kNone,   0.999505245L},
    Unit{"oersted"_pc,                                Mark::kNone,   79.577472L},
    Unit{"oersted (International)"_pc,                Mark::kNone,   79.5643434L},
    Unit{"ohm (Ω)"_pc,                                Mark::kSi,     1},
    Unit{"ohm centimetre (ohm-cm)"_pc,                Mark::kNone,   0.01L},
    Unit{"ohm circular-mil/foot (ohm-cir mil/ft)"_pc, Mark::kNone,   1.6624261e-9L},
    Unit{"ohm inches (Ω∙in)"_pc,                      Mark::kNone,   0.0254L},
    Unit{"ohm metre (Ω∙m)"_pc,                        Mark::kSi,     1},
    Unit{"picofarad (pF)"_pc,                         Mark::kNone,   1e-12L},
    Unit{"siemens (S)"_pc,                            Mark::kSi,     1},
    Unit{"statampere"_pc,                             Mark::kNone,   3.33564e-10L},
    Unit{"statcoulomb"_pc,                            Mark::kNone,   3.33564e-10L},
    Unit{"statfarad"_pc,                              Mark::kNone,   1.11265e-12L},
    Unit{"stathenry"_pc,                              Mark::kNone,   8.987554e11L},
    Unit{"statmho"_pc,                                Mark::kNone,   1.11265e-12L},
    Unit{"statohm"_pc,                                Mark::kNone,   8.987554e11L},
    Unit{"statohm centimetre"_pc,                     Mark::kNone,   8.987554e9L},
    Unit{"statvolt"_pc,                               Mark::kNone,   299.7925L},
    Unit{"tesla (T)"_pc,                              Mark::kSi,     1},
    Unit{"unit pole"_pc,                              Mark::kNone,   1.256637e-7L},
    Unit{"volt (V)"_pc,                               Mark::kSi,     1},
    Unit{"volt (International)"_pc,                   Mark::kNone,   1.000331L},
    Unit{"weber (W)"_pc,                              Mark::kSi,     1},
};

// electric current; base unit ampere (A)
constexpr std::array kCurrentUnits = {
    Unit{"abampere"_pc,                        Mark::kNone, 10},
    Unit{"ampere (A)"_pc,                      Mark::kSi,   1},
    Unit{"ampere (International) (A)"_pc,      Mark::kNone, 0.999835027L},
    Unit{"coulomb per second (C/s)"_pc,        Mark::kNone, 1},
    Unit{"coulomb (Int.) per second (C/s)"_pc, Mark::kNone, 0.999835027L},
    Unit{"EMU of current"_pc,                  Mark::kNone, 10},
    Unit{"ESU of current"_pc,                  Mark::kNone, 3.3356e-10L},
    Unit{"faraday (chemical) per second"_pc,   Mark::kNone, 96495.7L},
    Unit{"faraday (physical) per second"_pc,   Mark::kNone, 96521.9L},
    Unit{"gilbert"_pc,                         Mark::kNone, 0.79577472L},
    Unit{"MKS Unit (current)"_pc,              Mark::kNone, 1},
    Unit{"statampere"_pc,                      Mark::kNone, 3.33564e-10L},
};

// electric charge; base unit coulomb (C)
constexpr std::array kChargeUnits = {
    Unit{"abcoulomb"_pc,                        Mark::kNone, 10},
    Unit{"ampere hour (A∙h)"_pc,                Mark::kNone, 3600},
    Unit{"coulomb (C)"_pc,                      Mark::kSi,   1},
    Unit{"coulomb (International) (C)"_pc,      Mark::kNone, 0.999835027L},
    Unit{"electronic charge"_pc,                Mark::kNone, 1.6022e-19L},
    Unit{"faraday (F) (based on carbon-12)"_pc, Mark::kNone, 96487},
    Unit{"faraday (F) (chemical)"_pc,           Mark::kNone, 96495.7L},
    Unit{"faraday (F) (physical)"_pc,           Mark::kNone, 96521.9L},
    Unit{"MKS Unit (charge)"_pc,                Mark::kNone, 1},
    Unit{"statcoulomb"_pc,                      Mark::kNone, 3.33564e-10L},
};

// capacitance; base unit farad (F)
constexpr std::array kCapacitanceUnits = {
    Unit{"abfarad"_pc,               Mark::kNone, 1e9L},
    Unit{"EMU of capacitance"_pc,    Mark::kNone, 1e9L},
    Unit{"ESU of capacitance"_pc,    Mark::kNone, 1.11265e-12L},
    Unit{"farad (F)"_pc,             Mark::kSi,   1},
    Unit{"farad (International)"_pc, Mark::kNone, 0.999505245L},
    Unit{"microfarad (µF)"_pc,       Mark::kNone, 1e-6L},
    Unit{"picofarad (pF)"_pc,        Mark::kNone, 1e-12L},
    Unit{"statfarad"_pc,             Mark::kNone, 1.11265e-12L},
};

// inductance; base unit henry (H)
constexpr std::array kInductanceUnits = {
    Unit{"abhenry"_pc,               Mark::kNone, 1e-9L},
    Unit{"EMU of inductance"_pc,     Mark::kNone, 1e-9L},
    Unit{"ESU of inductance"_pc,     Mark::kNone, 8.987554e11L},
    Unit{"henry (H)"_pc,             Mark::kSi,   1},
    Unit{"microhenry (µH)"_pc,       Mark::kNone, 1e-6L},
    Unit{"millihenry (mH)"_pc,       Mark::kNone, 0.001L},
    Unit{"MKS Unit (inductance)"_pc, Mark::kNone, 1},
    Unit{"stathenry"_pc,             Mark::kNone, 8.987554e11L},
};

// conductance; base unit siemens (S)
constexpr std::array kConductanceUnits = {
    Unit{"abmho"_pc,                  Mark::kNone, 1e9L},
    Unit{"MKS Unit (conductance)"_pc, Mark::kNone, 1},
    Unit{"mho"_pc,                    Mark::kNone, 1},
    Unit{"mho (International)"_pc,    Mark::kNone, 0.999505245L},
    Unit{"siemens (S)"_pc,            Mark::kSi,   1},
    Unit{"statmho"_pc,                Mark::kNone, 1.11265e-12L},
};

// resistance; base unit ohm (Ω)
constexpr std::array kResistanceUnits = {
    Unit{"abohm"_pc,             Mark::kNone, 1e-9L},
    Unit{"EMU of resistance"_pc, Mark::kNone, 1e-9L},
    Unit{"ESU of resistance"_pc, Mark::kNone, 8.987554e11L},
    Unit{"megohm (MΩ)"_pc,       Mark::kNone, 1e6L},
    Unit{"microohm (µΩ)"_pc,     Mark::kNone, 1e-6L},
    Unit{"ohm (Ω)"_pc,           Mark::kSi,   1},
    Unit{"statohm"_pc,           Mark::kNone, 8.987554e11L},
};

// electric potential; base unit volt (V)
constexpr std::array kPotentialUnits = {
    Unit{"abvolt"_pc,                     Mark::kNone, 1e-8L},
    Unit{"EMU of electric potential"_pc,  Mark::kNone, 1e-8L},
    Unit{"ESU of electric potential"_pc,  Mark::kNone, 299.79L},
    Unit{"millivolt (mV)"_pc,             Mark::kNone, 0.001L},
    Unit{"MKS Unit (elec. potential)"_pc, Mark::kNone, 1},
    Unit{"statvolt"_pc,                   Mark::kNone, 299.7925L},
    Unit{"volt (V)"_pc,                   Mark::kSi,   1},
    Unit{"volt (international)"_pc,       Mark::kNone, 1.000331L},
};

// magnetic flux density; base unit tesla (T)
constexpr std::array kFluxDensityUnits = {
    Unit{"gamma"_pc,     Mark::kNone, 1e-9L},
    Unit{"gauss"_pc,     Mark::kNone, 1e-4L},
    Unit{"tesla (T)"_pc, Mark::kSi,   1},
};

// magnetic flux; base unit weber (W)
constexpr std::array kMagneticFluxUnits = {
    Unit{"kilolines"_pc,                Mark::kNone, 1e-5L},
    Unit{"lines"_pc,                    Mark::kNone, 1e-8L},
    Unit{"maxwell"_pc,                  Mark::kNone, 1e-8L},
    Unit{"maxwell (International)"_pc,  Mark::kNone, 1.000331e-8L},
    Unit{"MKS Unit (magnetic flux)"_pc, Mark::kNone, 1},
    Unit{"unit pole"_pc,                Mark::kNone, 1.256637e-7L},
    Unit{"weber (W)"_pc,                Mark::kSi,   1},
};

// magnetic field strength; base unit ampere per metre (A/m)
constexpr std::array kFieldStrengthUnits = {
    Unit{"abampere per centimetre"_pc,        Mark::kNone, 1000},
    Unit{"abampere per inch"_pc,              Mark::kNone, 393.7007874L},
    Unit{"ampere per centimetre (A/cm)"_pc,   Mark::kNone, 100},
    Unit{"ampere per inch (A/in)"_pc,         Mark::kNone, 39.3700784L},
    Unit{"ampere per metre (A/m)"_pc,         Mark::kSi,   1},
    Unit{"gilbert per centimetre"_pc,         Mark::kNone, 79.57747151L},
    Unit{"MKS Unit (mag. field strength)"_pc, Mark::kNone, 1},
    Unit{"oersted"_pc,                        Mark::kNone, 79.577472L},
    Unit{"oersted (International)"_pc,        Mark::kNone, 79.5643434L},
};

// resistivity; base unit ohm metre (Ω∙m)
constexpr std::array kResistivityUnits = {
    Unit{"abohm centimetre"_pc,                           Mark::kNone, 1e-11L},
    Unit{"microohm centimetre (µΩ∙cm)"_pc,                Mark::kNone, 1e-8L},
    Unit{"microohm inches (µΩ∙in)"_pc,                    Mark::kNone, 2.54e-8L},
    Unit{"MKS Unit (resistivity)"_pc,                     Mark::kNone, 1},
    Unit{"ohm centimetre (Ω∙cm)"_pc,                      Mark::kNone, 0.01L},
    Unit{"ohm circular mil per foot (Ω∙cir mil / ft)"_pc, Mark::kNone, 1.6624261e-9L},
    Unit{"ohm inches (Ω∙in)"_pc,                          Mark::kNone, 0.0254L},
    Unit{"ohm metre (Ω∙m)"_pc,                            Mark::kSi,   1},
    Unit{"statohm centimetre"_pc,                         Mark::kNone, 8.987554e9L},
};

// Places in kToLists, counted from 1.
constexpr std::uint8_t kCurrent       = 1;
// kCurrent, which has the value 1, selects kCurrentUnits. From-positions 1, 11, 12, 19, 20, 23,
// 28, 37, 38, 42, 58 and 75 map to it: twelve entries for its twelve units. kCharge selects
// kChargeUnits and is reached from positions 4, 13, 17, 18, 21, 34, 35, 36, 56 and 76: ten entries
// for ten units. Positions count from 1 through kFromUnits, as the range comments in kToListOf do.
// Both windows start at column 23 or 24 and have a columnWidth of 33 and 34. By the factors, 1
// abcoulomb is 10 coulombs and 1 ampere hour is 3600.
constexpr std::uint8_t kCharge        = 2;
// kCapacitance selects kCapacitanceUnits, eight units based on the farad. From-positions 5, 22,
// 27, 32, 33, 49, 73 and 77 map to it, one for each of the eight units. Its window runs from
// column 24 to 56 with a columnWidth of 23. The factors range from 1e9 for abfarad down to 1e-12
// for picofarad. By these factors, one abfarad equals 1e9 / 1e-12 = 1e21 picofarads, the widest
// ratio in this to-list. Statfarad and ESU of capacitance both use 1.11265e-12.
constexpr std::uint8_t kCapacitance   = 3;
// kInductance selects kInductanceUnits, eight units based on the henry. From-positions 6, 25, 30,
// 39, 50, 54, 61 and 78 map to it. Its window runs from column 22 to 58 with a columnWidth of 23.
// By the factors, 1 millihenry is 0.001 / 1e-6 = 1000 microhenries. 1 stathenry is 8.987554e11 /
// 1e-9, about 8.99e20 abhenries. Abhenry and EMU of inductance share the factor 1e-9. Stathenry
// and ESU of inductance share 8.987554e11.
constexpr std::uint8_t kInductance    = 4;
// kConductance selects kConductanceUnits, six units based on the siemens. From-positions 7, 57,
// 64, 65, 74 and 79 map to it, the fewest after flux density. Its window runs from column 19 to 62
// with a columnWidth of 24. Mho, MKS Unit (conductance) and siemens all have the factor 1, so 5
// mho convert to 5 siemens. 1 abmho is 1e9 siemens. 1 statmho is 1.11265e-12 siemens, the same
// factor as statfarad in the capacitance list.
constexpr std::uint8_t kConductance   = 5;
// kResistance selects kResistanceUnits, seven units based on the ohm. From-positions 8, 26, 31,
// 48, 51, 68 and 80 map to it. Its window runs from column 24 to 56 with a columnWidth of 19, the
// narrowest column apart from flux density. By the factors, 1 megohm is 1e6 / 1e-6 = 1e12
// microohms. Abohm and EMU of resistance share 1e-9, and statohm and ESU of resistance share
// 8.987554e11.
constexpr std::uint8_t kResistance    = 6;
// kPotential selects kPotentialUnits, eight units based on the volt. From-positions 10, 24, 29,
// 55, 59, 82, 85 and 86 map to it. Its window runs from column 24 to 57 with a columnWidth of 28.
// Statvolt (299.7925) and ESU of electric potential (299.79) are separate entries with close but
// unequal factors. By the factors, 1 statvolt is 299.7925 / 0.001 = 299792.5 millivolts. Volt
// (international) is 1.000331 volts.
constexpr std::uint8_t kPotential     = 7;
// kFluxDensity selects kFluxDensityUnits, the smallest to-list: gamma, gauss and tesla.
// From-positions 40, 41 and 83 map to it. Its window runs from column 29 to 51 with a columnWidth
// of 11, the narrowest of all the to-lists. By the factors, 1 gauss is 1e-4 / 1e-9 = 100000 gamma,
// and 1 tesla is 10000 gauss.
constexpr std::uint8_t kFluxDensity   = 8;
// kMagneticFlux selects kMagneticFluxUnits, seven units whose base is the weber entry. That entry
// carries Mark::kSi and the factor 1. From-positions 44, 45, 46, 47, 62, 84 and 87 map to it. Its
// window runs from column 17 to 64 with a columnWidth of 26. Lines and maxwell share 1e-8. By the
// factors, 1 kiloline is 1e-5 / 1e-8 = 1000 lines, and 1 unit pole is 1.256637e-7 webers.
constexpr std::uint8_t kMagneticFlux  = 9;
// kFieldStrength selects kFieldStrengthUnits, nine units based on the ampere per metre.
// From-positions 2, 3, 14, 15, 16, 43, 60, 66 and 67 map to it. Its window runs from column 20 to
// 60 with a columnWidth of 32. By the factors, 1 abampere per centimetre is 1000 / 100 = 10 A/cm.
// 1 oersted is 79.577472 A/m. Marks are set per table: ampere per centimetre has Mark::kSecond in
// kFromUnits but Mark::kNone here.
constexpr std::uint8_t kFieldStrength = 10;
// kResistivity selects kResistivityUnits, nine units based on the ohm metre. From-positions 9, 52,
// 53, 63, 69, 70, 71, 72 and 81 map to it. Its window runs from column 18 to 62, and its
// columnWidth of 44 is the widest of the to-lists. By the factors, 1 ohm inch is 0.0254 / 0.01 =
// 2.54 ohm centimetres. kToListOf gives its size, 87, explicitly. With fewer initializers, the
// trailing entries would be 0, which is not a place counted from 1. With more than 87, the file
// does not compile.
constexpr std::uint8_t kResistivity   = 11;

// The to-list of each from-item.
constexpr std::array<std::uint8_t, 87> kToListOf = {
    kCurrent,        kFieldStrength,  kFieldStrength,  kCharge,         kCapacitance,    // 1-5
    kInductance,     kConductance,    kResistance,     kResistivity,    kPotential,      // 6-10
    kCurrent,        kCurrent,        kCharge,         kFieldStrength,  kFieldStrength,  // 11-15
    kFieldStrength,  kCharge,         kCharge,         kCurrent,        kCurrent,        // 16-20
    kCharge,         kCapacitance,    kCurrent,        kPotential,      kInductance,     // 21-25
    kResistance,     kCapacitance,    kCurrent,        kPotential,      kInductance,     // 26-30
    kResistance,     kCapacitance,    kCapacitance,    kCharge,         kCharge,         // 31-35
    kCharge,         kCurrent,        kCurrent,        kInductance,     kFluxDensity,    // 36-40
    kFluxDensity,    kCurrent,        kFieldStrength,  kMagneticFlux,   kMagneticFlux,   // 41-45
    kMagneticFlux,   kMagneticFlux,   kResistance,     kCapacitance,    kInductance,     // 46-50
    kResistance,     kResistivity,    kResistivity,    kInductance,     kPotential,      // 51-55
    kCharge,         kConductance,    kCurrent,        kPotential,      kFieldStrength,  // 56-60
    kInductance,     kMagneticFlux,   kResistivity,    kConductance,    kConductance,    // 61-65
    kFieldStrength,  kFieldStrength,  kResistance,     kResistivity,    kResistivity,    // 66-70
    kResistivity,    kResistivity,    kCapacitance,    kConductance,    kCurrent,        // 71-75
    kCharge,         kCapacitance,    kInductance,     kConductance,    kResistance,     // 76-80
    kResistivity,    kPotential,      kFluxDensity,    kMagneticFlux,   kPotential,      // 81-85
    kPotential,      kMagneticFlux,                                                      // 86-87
};
// clang-format on

constexpr std::array kToLists = {
    ToListSettings{.list = {.units = kCurrentUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 57,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 33,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kChargeUnits,
                            .geometry = {.x1 = 23,
                                         .y1 = 8,
                                         .x2 = 57,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 34,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kCapacitanceUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 56,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 23,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kInductanceUnits,
                            .geometry = {.x1 = 22,
                                         .y1 = 8,
                                         .x2 = 58,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 23,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kConductanceUnits,
                            .geometry = {.x1 = 19,
                                         .y1 = 8,
                                         .x2 = 62,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 24,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kResistanceUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 56,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 19,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kPotentialUnits,
                            .geometry = {.x1 = 24,
                                         .y1 = 8,
                                         .x2 = 57,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 28,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kFluxDensityUnits,
                            .geometry = {.x1 = 29,
                                         .y1 = 8,
                                         .x2 = 51,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 11,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kMagneticFluxUnits,
                            .geometry = {.x1 = 17,
                                         .y1 = 8,
                                         .x2 = 64,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 26,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kFieldStrengthUnits,
                            .geometry = {.x1 = 20,
                                         .y1 = 8,
                                         .x2 = 60,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 32,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
    ToListSettings{.list = {.units = kResistivityUnits,
                            .geometry = {.x1 = 18,
                                         .y1 = 8,
                                         .x2 = 62,
                                         .y2 = engine::ScreenRowsMinus(7),
                                         .columnWidth = 44,
                                         .scrollByPage = false,
                                         .shadow = engine::ShadowKind::kSolid}},
                   .title = engine::ToTitle::kTwoBlanks},
};

}  // namespace

// This is the only screen in these files that supplies toListOf and toLists instead of
// sameWindowTitle. It pairs each of the 87 kFromUnits entries with one of the eleven to-lists. The
// from window runs from column 20 to 60, a span of 40 equal to its columnWidth. It sets
// scrollByPage to true, which every to-list leaves false. Every to-list window begins at row 8 and
// ends at ScreenRowsMinus(7), while this window begins at row 4 and ends at ScreenRowsMinus(3).
// Each to-list has a solid shadow and ToTitle::kTwoBlanks.
const engine::ScreenDescription kElectricityMagnetismScreen{
    .from = {.units = kFromUnits,
             .geometry = {.x1 = 20,
                          .y1 = 4,
                          .x2 = 60,
                          .y2 = engine::ScreenRowsMinus(3),
                          .columnWidth = 40,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .toListOf = kToListOf,
    .toLists = kToLists,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
