#include "catalogue/class_table.h"

#include <array>

#include "catalogue/acceleration.h"
#include "catalogue/angle.h"

namespace kalvor::catalogue {
namespace {

// clang-format off
constexpr std::array<ConversionClass, 38> kClasses = {{
    {"ACCELERATION",              &kAccelerationScreen, nullptr},
    {"ANGLE",                     &kAngleScreen,        nullptr},
    {"AREA",                      nullptr,              nullptr},
    {"BENDING MOMENT",            nullptr,              nullptr},
    {"CAPACITY",                  nullptr,              nullptr},
    {"CONCENTRATION",             nullptr,              nullptr},
    {"DENSITY",                   nullptr,              nullptr},
    {"ELECTRICITY / MAGNETISM",   nullptr,              nullptr},
    {"ENERGY",                    nullptr,              nullptr},
    {"ENERGY PER UNIT AREA TIME", nullptr,              nullptr},
    {"FLOW",                      nullptr,              nullptr},
    {"FORCE",                     nullptr,              nullptr},
    {"FORCE PER UNIT AREA",       nullptr,              nullptr},
    {"FORCE PER UNIT LENGTH",     nullptr,              nullptr},
    {"HEAT",                      nullptr,              nullptr},
    {"LENGTH",                    nullptr,              nullptr},
    {"LIGHT",                     nullptr,              nullptr},
    {"MASS",                      nullptr,              nullptr},
    {"MASS PER UNIT AREA",        nullptr,              nullptr},
    {"MASS PER UNIT CAPACITY",    nullptr,              nullptr},
    {"MASS PER UNIT LENGTH",      nullptr,              nullptr},
    {"MASS PER UNIT TIME",        nullptr,              nullptr},
    {"MASS PER UNIT VOLUME",      nullptr,              nullptr},
    {"MASS CAPACITY",             nullptr,              nullptr},
    {"MATERIAL DENSITY",          nullptr,              nullptr},
    {"POWER",                     nullptr,              nullptr},
    {"PRESSURE",                  nullptr,              nullptr},
    {"RADIATION UNITS",           nullptr,              nullptr},
    {"STRESS",                    nullptr,              nullptr},
    {"TEMPERATURE",               nullptr,              nullptr},
    {"TIME",                      nullptr,              nullptr},
    {"TORQUE",                    nullptr,              nullptr},
    {"TORQUE PER UNIT LENGTH",    nullptr,              nullptr},
    {"VELOCITY",                  nullptr,              nullptr},
    {"VISCOSITY",                 nullptr,              nullptr},
    {"VOLUME",                    nullptr,              nullptr},
    {"VOLUME PER UNIT TIME",      nullptr,              nullptr},
    {"WORK",                      nullptr,              nullptr},
}};
// clang-format on

}  // namespace

std::span<const ConversionClass> ClassTable() {
  return kClasses;
}

}  // namespace kalvor::catalogue
