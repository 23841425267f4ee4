// Conversions read from standard input, one "VALUE FROM TO" a line, words
// split as a shell splits them.
#pragma once

#include <cstdio>

#include "cli/conversions.h"

namespace kalvor::cli {

// Converts every line of `in` until its end: each result to `out` (in
// blocks, or line by line when either stream is a terminal), each bad line
// to `err` with its line number, going on after it. Blank lines and
// comments (#) are passed over. Returns kSucceeded, or kRefused
// when any line failed or the output could not be written.
int RunBatch(std::FILE* in, std::FILE* out, std::FILE* err, const ConversionStyle& style);

}  // namespace kalvor::cli
