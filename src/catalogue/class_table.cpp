#include "catalogue/class_table.h"

#include <array>

#include "catalogue/acceleration.h"
#include "catalogue/angle.h"
#include "catalogue/area.h"
#include "catalogue/concentration.h"
#include "catalogue/density.h"
#include "catalogue/energy_flux.h"
#include "catalogue/energy_work.h"
#include "catalogue/force_per_length.h"
#include "catalogue/length.h"
#include "catalogue/mass.h"
#include "catalogue/mass_per_area.h"
#include "catalogue/mass_per_length.h"
#include "catalogue/power.h"
#include "catalogue/pressure.h"
#include "catalogue/time.h"
#include "catalogue/volume.h"

namespace kalvor::catalogue {
namespace {

// clang-format off
constexpr std::array<ConversionClass, 38> kClasses = {{
    {"ACCELERATION",              &kAccelerationScreen, nullptr},
    {"ANGLE",                     &kAngleScreen,        nullptr},
    {"AREA",                      &kAreaScreen,         nullptr},
    {"BENDING MOMENT",            nullptr,              nullptr},
    {"CAPACITY",                  &kVolumeScreen,       nullptr},
    {"CONCENTRATION",             &kConcentrationScreen, nullptr},
    {"DENSITY",                   &kDensityScreen,      nullptr},
    {"ELECTRICITY / MAGNETISM",   nullptr,              nullptr},
    {"ENERGY",                    &kEnergyWorkScreen,   nullptr},
    {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen,   nullptr},
    {"FLOW",                      nullptr,              nullptr},
    {"FORCE",                     nullptr,              nullptr},
    {"FORCE PER UNIT AREA",       &kPressureScreen,     nullptr},
    {"FORCE PER UNIT LENGTH",     &kForcePerLengthScreen, nullptr},
    {"HEAT",                      nullptr,              nullptr},
    {"LENGTH",                    &kLengthScreen,       nullptr},
    {"LIGHT",                     nullptr,              nullptr},
    {"MASS",                      &kMassScreen,         nullptr},
    {"MASS PER UNIT AREA",        &kMassPerAreaScreen,  nullptr},
    {"MASS PER UNIT CAPACITY",    &kDensityScreen,      nullptr},
    {"MASS PER UNIT LENGTH",      &kMassPerLengthScreen, nullptr},
    {"MASS PER UNIT TIME",        nullptr,              nullptr},
    {"MASS PER UNIT VOLUME",      &kDensityScreen,      nullptr},
    {"MASS CAPACITY",             &kDensityScreen,      nullptr},
    {"MATERIAL DENSITY",          nullptr,              nullptr},
    {"POWER",                     &kPowerScreen,        nullptr},
    {"PRESSURE",                  &kPressureScreen,     nullptr},
    {"RADIATION UNITS",           nullptr,              nullptr},
    {"STRESS",                    &kPressureScreen,     nullptr},
    {"TEMPERATURE",               nullptr,              nullptr},
    {"TIME",                      &kTimeScreen,         nullptr},
    {"TORQUE",                    nullptr,              nullptr},
    {"TORQUE PER UNIT LENGTH",    nullptr,              nullptr},
    {"VELOCITY",                  nullptr,              nullptr},
    {"VISCOSITY",                 nullptr,              nullptr},
    {"VOLUME",                    &kVolumeScreen,       nullptr},
    {"VOLUME PER UNIT TIME",      nullptr,              nullptr},
    {"WORK",                      &kEnergyWorkScreen,   nullptr},
}};
// clang-format on

}  // namespace

std::span<const ConversionClass> ClassTable() {
  return kClasses;
}

}  // namespace kalvor::catalogue
