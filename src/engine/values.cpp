#include "engine/values.h"

namespace kalvor::engine {

long double EnteredValue = 0;

namespace {
int g_notationMode = 0;
}

int NotationMode() {
  return g_notationMode;
}
void SetNotationMode(int mode) {
  g_notationMode = mode;
}

}  // namespace kalvor::engine
