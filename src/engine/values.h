// The value every conversion screen shares: the value field offers the last
// value entered (or the last temperature shown) as the next one to edit. It
// starts at 0.
#pragma once

#include "engine/number_text.h"

namespace kalvor::engine {

extern long double EnteredValue;

// The notation of the results shown: ten notation as shipped.
Notation NotationMode();
void SetNotationMode(Notation notation);

}  // namespace kalvor::engine
