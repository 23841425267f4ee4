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
    {"ACCELERATION",              &kAccelerationScreen,          SpecialScreen::kNone},
    {"ANGLE",                     &kAngleScreen,                 SpecialScreen::kNone},
    {"AREA",                      &kAreaScreen,                  SpecialScreen::kNone},
    {"BENDING MOMENT",            &kTorqueScreen,                SpecialScreen::kNone},
    {"CAPACITY",                  &kVolumeScreen,                SpecialScreen::kNone},
    {"CONCENTRATION",             &kConcentrationScreen,         SpecialScreen::kNone},
    {"DENSITY",                   &kDensityScreen,               SpecialScreen::kNone},
    {"ELECTRICITY / MAGNETISM",   &kElectricityMagnetismScreen,  SpecialScreen::kNone},
    {"ENERGY",                    &kEnergyWorkScreen,            SpecialScreen::kNone},
    {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen,            SpecialScreen::kNone},
    {"FLOW",                      &kFlowScreen,                  SpecialScreen::kNone},
    {"FORCE",                     &kForceScreen,                 SpecialScreen::kNone},
    {"FORCE PER UNIT AREA",       &kPressureScreen,              SpecialScreen::kNone},
    {"FORCE PER UNIT LENGTH",     &kForcePerLengthScreen,        SpecialScreen::kNone},
    {"HEAT",                      &kHeatScreen,                  SpecialScreen::kNone},
    {"LENGTH",                    &kLengthScreen,                SpecialScreen::kNone},
    {"LIGHT",                     &kLightScreen,                 SpecialScreen::kNone},
    {"MASS",                      &kMassScreen,                  SpecialScreen::kNone},
    {"MASS PER UNIT AREA",        &kMassPerAreaScreen,           SpecialScreen::kNone},
    {"MASS PER UNIT CAPACITY",    &kDensityScreen,               SpecialScreen::kNone},
    {"MASS PER UNIT LENGTH",      &kMassPerLengthScreen,         SpecialScreen::kNone},
    {"MASS PER UNIT TIME",        &kFlowScreen,                  SpecialScreen::kNone},
    {"MASS PER UNIT VOLUME",      &kDensityScreen,               SpecialScreen::kNone},
    {"MASS CAPACITY",             &kDensityScreen,               SpecialScreen::kNone},
    {"MATERIAL DENSITY",          nullptr,                       SpecialScreen::kMaterialDensity},
    {"POWER",                     &kPowerScreen,                 SpecialScreen::kNone},
    {"PRESSURE",                  &kPressureScreen,              SpecialScreen::kNone},
    {"RADIATION UNITS",           &kRadiationScreen,             SpecialScreen::kNone},
    {"STRESS",                    &kPressureScreen,              SpecialScreen::kNone},
    {"TEMPERATURE",               nullptr,                       SpecialScreen::kTemperature},
    {"TIME",                      &kTimeScreen,                  SpecialScreen::kNone},
    {"TORQUE",                    &kTorqueScreen,                SpecialScreen::kNone},
    {"TORQUE PER UNIT LENGTH",    &kTorqueScreen,                SpecialScreen::kNone},
    {"VELOCITY",                  &kVelocityScreen,              SpecialScreen::kNone},
    {"VISCOSITY",                 &kViscosityScreen,             SpecialScreen::kNone},
    {"VOLUME",                    &kVolumeScreen,                SpecialScreen::kNone},
    {"VOLUME PER UNIT TIME",      &kFlowScreen,                  SpecialScreen::kNone},
    {"WORK",                      &kEnergyWorkScreen,            SpecialScreen::kNone},
}};
// clang-format on

}  // namespace

std::span<const ConversionClass> ClassTable() {
  return kClasses;
}

}  // namespace kalvor::catalogue
