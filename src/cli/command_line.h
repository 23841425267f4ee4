// Kalvor started with arguments: conversions written to standard output,
// without the full screen, curses or a terminal. The program file is read
// (its stored notation) but never written.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "cli/output_text.h"

namespace kalvor::cli {

struct Console {
  std::FILE* in;
  std::FILE* out;
  std::FILE* err;
  OutputCharset charset;
};

// Runs the command `arguments` (without the program's name) asks for and
// returns the exit status.
int RunCommandLine(std::span<const std::string_view> arguments, const Console& console);

}  // namespace kalvor::cli
