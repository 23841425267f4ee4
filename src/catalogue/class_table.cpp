#include "catalogue/class_table.h"

#include <array>

#include "catalogue/acceleration.h"
#include "catalogue/angle.h"
#include "catalogue/area.h"
#include "catalogue/concentration.h"
#include "catalogue/density.h"
#include "catalogue/electricity_magnetism.h"
#include "catalogue/energy_flux.h"
#include "catalogue/energy_work.h"
#include "catalogue/flow.h"
#include "catalogue/force.h"
#include "catalogue/force_per_length.h"
#include "catalogue/heat.h"
#include "catalogue/length.h"
#include "catalogue/light.h"
#include "catalogue/mass.h"
#include "catalogue/mass_per_area.h"
#include "catalogue/mass_per_length.h"
#include "catalogue/power.h"
#include "catalogue/pressure.h"
#include "catalogue/radiation.h"
#include "catalogue/time.h"
#include "catalogue/torque.h"
#include "catalogue/velocity.h"
#include "catalogue/viscosity.h"
#include "catalogue/volume.h"

namespace kalvor::catalogue {
namespace {

// clang-format off
constexpr std::array<ConversionClass, 38> kClasses = {{
    {"ACCELERATION",              &kAccelerationScreen, nullptr},
    {"ANGLE",                     &kAngleScreen,        nullptr},
    {"AREA",                      &kAreaScreen,         nullptr},
    {"BENDING MOMENT",            &kTorqueScreen,       nullptr},
    {"CAPACITY",                  &kVolumeScreen,       nullptr},
    {"CONCENTRATION",             &kConcentrationScreen, nullptr},
    {"DENSITY",                   &kDensityScreen,      nullptr},
    {"ELECTRICITY / MAGNETISM",   &kElectricityMagnetismScreen, nullptr},
    {"ENERGY",                    &kEnergyWorkScreen,   nullptr},
    {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen,   nullptr},
    {"FLOW",                      &kFlowScreen,         nullptr},
    {"FORCE",                     &kForceScreen,        nullptr},
    {"FORCE PER UNIT AREA",       &kPressureScreen,     nullptr},
    {"FORCE PER UNIT LENGTH",     &kForcePerLengthScreen, nullptr},
    {"HEAT",                      &kHeatScreen,         nullptr},
    {"LENGTH",                    &kLengthScreen,       nullptr},
    {"LIGHT",                     &kLightScreen,        nullptr},
    {"MASS",                      &kMassScreen,         nullptr},
    {"MASS PER UNIT AREA",        &kMassPerAreaScreen,  nullptr},
    {"MASS PER UNIT CAPACITY",    &kDensityScreen,      nullptr},
    {"MASS PER UNIT LENGTH",      &kMassPerLengthScreen, nullptr},
    {"MASS PER UNIT TIME",        &kFlowScreen,         nullptr},
    {"MASS PER UNIT VOLUME",      &kDensityScreen,      nullptr},
    {"MASS CAPACITY",             &kDensityScreen,      nullptr},
    {"MATERIAL DENSITY",          nullptr,              nullptr},
    {"POWER",                     &kPowerScreen,        nullptr},
    {"PRESSURE",                  &kPressureScreen,     nullptr},
    {"RADIATION UNITS",           &kRadiationScreen,    nullptr},
    {"STRESS",                    &kPressureScreen,     nullptr},
    {"TEMPERATURE",               nullptr,              nullptr},
    {"TIME",                      &kTimeScreen,         nullptr},
    {"TORQUE",                    &kTorqueScreen,       nullptr},
    {"TORQUE PER UNIT LENGTH",    &kTorqueScreen,       nullptr},
    {"VELOCITY",                  &kVelocityScreen,     nullptr},
    {"VISCOSITY",                 &kViscosityScreen,    nullptr},
    {"VOLUME",                    &kVolumeScreen,       nullptr},
    {"VOLUME PER UNIT TIME",      &kFlowScreen,         nullptr},
    {"WORK",                      &kEnergyWorkScreen,   nullptr},
}};
// clang-format on

}  // namespace

std::span<const ConversionClass> ClassTable() {
  return kClasses;
}

}  // namespace kalvor::catalogue
