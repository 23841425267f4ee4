#include "engine/values.h"

namespace kalvor::engine {

long double EnteredValue = 0;

namespace {
Notation g_notation = Notation::kTen;
}

Notation NotationMode() {
  return g_notation;
}
void SetNotationMode(Notation notation) {
  g_notation = notation;
}

}  // namespace kalvor::engine
