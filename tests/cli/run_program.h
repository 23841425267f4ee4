// Runs a program to its end without a terminal: arguments, standard input
// and locale in; standard output, standard error and exit status out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvor::test {

struct ProgramRun {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or 128 + the signal that ended it
};

// Runs `path` with `arguments` (argument 0 is `path`), the locale `locale`
// (LC_ALL), no terminal and the given standard input.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      std::string_view input = {}, const std::string& locale = "C.UTF-8");

}  // namespace kalvor::test
