// The operations a conversion screen is built from: value entry, the two
// checked steps and the result display. Each shows what it must on the screen.
#pragma once

#include <string_view>

namespace kalvor::engine {

// Lets the user type a value for `unitText` into EnteredValue; afterwards the
// value field's EndCommand tells how the entry ended.
void EnterValue(std::string_view unitText);

// BaseValue := EnteredValue x factor, or EnteredValue / factor; ResultValue :=
// value / factor. Out of range, the target is left as it was, a message is
// shown and the step returns false: the screen then shows no result, which
// would be the previous conversion's.
bool MultiplyToBase(long double factor);
bool DivideToBase(long double factor);
bool DivideFromBase(long double value, long double factor);

// Shows `value` and the unit's name until the user dismisses them; Alt-X ends
// the program instead of returning.
void ShowResult(long double value, std::string_view unitText, int width);

// The temperature screen's own display: the value with four decimals in the
// result window, with the wait of ShowResult; the help index is left as the
// value entry set it.
void ShowTemperature(long double value, std::string_view unitText);

// A one-line message in the result window, waiting for a key that then stays
// pending, followed by an Esc.
void ShowMessage(std::string_view text);

// Takes the key that dismissed a message; Alt-X ends the program.
void TakeDismissingKey();

// A line the program must say outside a conversion: written to standard
// output (where it stays once the program has ended) and shown in the result
// window until a key is pressed.
void ShowNotice(std::string_view text);

}  // namespace kalvor::engine
