// The operations a conversion screen is built from: value entry, messages and
// the result display. Each shows what it must on the screen.
#pragma once

#include <string_view>

#include "core/conversion_core.h"
#include "screens/session.h"

namespace kalvor::engine {

// Lets the user type a value for `unitText` into the session's entered value;
// afterwards the value field's EndCommand tells how the entry ended.
void EnterValue(Session& session, std::string_view unitText);

// Shows a result until the user dismisses it; Alt-X ends the program instead
// of returning.
void ShowResult(Session& session, const ShownResult& result);

// The temperature screen's own display of its result, with the wait of
// ShowResult; the help index is left as the value entry set it.
void ShowTemperature(Session& session, const ShownResult& result);

// A one-line message in the result window, waiting for a key that then stays
// pending, followed by an Esc.
void ShowMessage(Session& session, std::string_view text);

// A message written straight onto the screen, waiting for a key that stays
// pending.
void ShowDirectMessage(const Session& session, std::string_view text);

// Takes the key that dismissed a message; Alt-X ends the program.
void TakeDismissingKey(const Session& session);

// A line the program must say outside a conversion: written to standard
// output (where it stays once the program has ended) and shown in the result
// window until a key is pressed.
void ShowNotice(Session& session, std::string_view text);

}  // namespace kalvor::engine
