// The three values every conversion screen shares. They start at 0 and keep
// their values from one conversion to the next.
#pragma once

namespace kalvor::engine {

extern long double EnteredValue;
extern long double BaseValue;
extern long double ResultValue;

// 0: ten notation (as shipped), 1: E notation.
int NotationMode();
void SetNotationMode(int mode);

}  // namespace kalvor::engine
