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
#include "catalogue/material_density.h"
#include "catalogue/power.h"
#include "catalogue/pressure.h"
#include "catalogue/radiation.h"
#include "catalogue/temperature.h"
#include "catalogue/time.h"
#include "catalogue/torque.h"
#include "catalogue/velocity.h"
#include "catalogue/viscosity.h"
#include "catalogue/volume.h"

namespace kalvor::catalogue {
namespace {

// clang-format off
constexpr std::array<ConversionClass, 38> kClasses = {{
    {"ACCELERATION",              &kAccelerationScreen},
    {"ANGLE",                     &kAngleScreen},
    {"AREA",                      &kAreaScreen},
    {"BENDING MOMENT",            &kTorqueScreen},
    {"CAPACITY",                  &kVolumeScreen},
    {"CONCENTRATION",             &kConcentrationScreen},
    {"DENSITY",                   &kDensityScreen},
    {"ELECTRICITY / MAGNETISM",   &kElectricityMagnetismScreen},
    {"ENERGY",                    &kEnergyWorkScreen},
    {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen},
    {"FLOW",                      &kFlowScreen},
    {"FORCE",                     &kForceScreen},
    {"FORCE PER UNIT AREA",       &kPressureScreen},
    {"FORCE PER UNIT LENGTH",     &kForcePerLengthScreen},
    {"HEAT",                      &kHeatScreen},
    {"LENGTH",                    &kLengthScreen},
    {"LIGHT",                     &kLightScreen},
    {"MASS",                      &kMassScreen},
    {"MASS PER UNIT AREA",        &kMassPerAreaScreen},
    {"MASS PER UNIT CAPACITY",    &kDensityScreen},
    {"MASS PER UNIT LENGTH",      &kMassPerLengthScreen},
    {"MASS PER UNIT TIME",        &kFlowScreen},
    {"MASS PER UNIT VOLUME",      &kDensityScreen},
    {"MASS CAPACITY",             &kDensityScreen},
    {"MATERIAL DENSITY",          &kMaterialDensityScreen},
    {"POWER",                     &kPowerScreen},
    {"PRESSURE",                  &kPressureScreen},
    {"RADIATION UNITS",           &kRadiationScreen},
    {"STRESS",                    &kPressureScreen},
    {"TEMPERATURE",               &kTemperatureScreen},
    {"TIME",                      &kTimeScreen},
    {"TORQUE",                    &kTorqueScreen},
    {"TORQUE PER UNIT LENGTH",    &kTorqueScreen},
    {"VELOCITY",                  &kVelocityScreen},
    {"VISCOSITY",                 &kViscosityScreen},
    {"VOLUME",                    &kVolumeScreen},
    {"VOLUME PER UNIT TIME",      &kFlowScreen},
    {"WORK",                      &kEnergyWorkScreen},
}};
// clang-format on

}  // namespace

std::span<const ConversionClass> ClassTable() {
  return kClasses;
}

}  // namespace kalvor::catalogue
