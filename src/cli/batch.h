// Conversions read from standard input, one "VALUE FROM TO" a line, words
// split as a shell splits them.
#pragma once

#include "cli/conversions.h"

namespace kalvor::cli {

// Descriptors to read the lines from and to write results and messages to.
struct BatchStreams {
  int in;
  int out;
  int err;
};

// Converts every line of `in` until its end: each result to `out`, each bad
// line's message to `err` with its line number, going on after it; terse, a
// bad line prints an empty line in its place, so that results stay in step
// with the lines. Blank lines and comments (#) are passed over, and so is a
// byte-order mark before the first line. Results are written in blocks, and
// whenever the input has nothing more yet, so that a program that writes a
// line and waits gets its answer at once. Returns kSucceeded, or kRefused
// when any line failed; a read or a write that fails ends the batch at once
// with kRefused and a line saying why.
int RunBatch(const BatchStreams& streams, const ConversionStyle& style);

}  // namespace kalvor::cli
