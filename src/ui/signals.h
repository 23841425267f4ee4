// The signals the screen takes while it runs, and the guarantee that every
// one whose default action ends the program gives the terminal back first.
#pragma once

#include <termios.h>

#include <span>

namespace kalvor::ui::detail {

// Records how every signal is handled, then takes over those the screen
// needs. SIGHUP, SIGINT and SIGTERM, which ask the program to end, SIGWINCH
// and SIGTSTP reach `onRequest`, which only notes them: they are acted on
// between keys; a request to end not acted on within 0.4 seconds (the program waits
// in a write to a terminal that stopped reading) ends the program from a
// timer, as the next group does, by the request's own signal. Every other
// signal whose default action ends the program gives the terminal back in its
// handler, then ends it as it would have (or passes the signal to whoever
// handled it before, a sanitizer reporting a fault). The handler gives back
// only what the terminal takes at once. A signal the program was started with
// ignored stays ignored.
void CatchSignals(void (*onRequest)(int));

// What a handler writes to give the terminal back, in order, and the modes it
// sets on standard input; nothing is written before this is called. The
// strings must live until ReleaseSignals.
void SetGiveBack(std::span<const char* const> strings, const termios* modes);

// Stops the program as SIGTSTP does by default (not at all where the system
// discards the stop, in a process group no shell controls), and takes the
// signal again once the program continues.
void StopAsAsked();

// Handles every signal again as CatchSignals found it, also those a library
// took over meanwhile: once the screen has ended, no handler of its own is
// left to act on a terminal that is no longer the program's.
void ReleaseSignals();

}  // namespace kalvor::ui::detail
