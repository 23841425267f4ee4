// The value every conversion screen shares: the value field offers the last
// value entered (or the last temperature shown) as the next one to edit. It
// starts at 0.
#pragma once

namespace kalvor::engine {

extern long double EnteredValue;

// 0: ten notation (as shipped), 1: E notation.
int NotationMode();
void SetNotationMode(int mode);

}  // namespace kalvor::engine
