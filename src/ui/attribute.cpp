#include "ui/attribute.h"

namespace kalvor::ui {
namespace {
bool g_brightBackground = false;
}  // namespace

void SetBrightBackground(bool on) {
  g_brightBackground = on;
}
bool BrightBackground() {
  return g_brightBackground;
}

}  // namespace kalvor::ui
