// Start-up where the program cannot run as it should: a terminal it cannot
// use, a terminal of no known size, too little memory. It says what is wrong
// and ends with status 1, or waits for what it needs; it never ends silently.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

using test::ReadFile;

TEST(StartUp, AnUnusableTerminalIsNamedOnStandardError) {
  struct Case {
    const char* term;  // nullptr: TERM not set at all
    const char* says;
  };
  const std::string need = "; a cursor-addressable terminal of at least 80x25 is needed.\n";
  const Case kCases[] = {
      {nullptr, "Kalvor: no terminal type is set (TERM)"},
      {"", "Kalvor: no terminal type is set (TERM)"},
      {"no-such-terminal", "Kalvor: the terminal type \"no-such-terminal\" cannot be used"},
      {"dumb", "Kalvor: the terminal type \"dumb\" cannot be used"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.term == nullptr ? "TERM unset" : "TERM=" + std::string(c.term));
    const ProgramCopy copy(KALVOR_BINARY);
    Options options;
    options.term = c.term == nullptr ? "" : c.term;
    options.workdir = copy.Directory();
    const std::string run = c.term == nullptr ? "unset TERM; " : "";
    Terminal kalvor({"/bin/sh", "-c", run + "exec \"$0\" 2>errors", copy.Path()}, options);
    ASSERT_EQ(kalvor.WaitExit(), 1) << kalvor.Dump();
    EXPECT_EQ(ReadFile(copy.Directory() + "/errors"), c.says + need);
    // Nothing drawn: the terminal is as it was.
    EXPECT_EQ(kalvor.FlowingText(), "") << kalvor.Dump();
    EXPECT_FALSE(kalvor.AltScreen());
  }
}

TEST(StartUp, ATerminalOfNoKnownSizeIsTooSmallUntilItTellsOne) {
  // The kernel reports 0x0, as for a serial line; LINES and COLUMNS, where
  // the user set them, tell the size instead.
  struct Case {
    const char* lines;
    const char* columns;
    bool menu;
  };
  const Case kCases[] = {{nullptr, nullptr, false}, {"25", "80", true}, {"25", nullptr, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("LINES=") + (c.lines ? c.lines : "-") +
                 " COLUMNS=" + (c.columns ? c.columns : "-"));
    const ProgramCopy copy(KALVOR_BINARY);
    Options options;
    if (c.lines != nullptr) options.env.emplace_back("LINES", c.lines);
    if (c.columns != nullptr) options.env.emplace_back("COLUMNS", c.columns);
    Terminal kalvor({"/bin/sh", "-c", "stty rows 0 cols 0 && exec \"$0\"", copy.Path()}, options);
    if (c.menu) {
      ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
    } else {
      ASSERT_TRUE(kalvor.WaitFor([](const Terminal& t) {
        return t.FlowingText().find("this one has 0 columns and") != std::string::npos;
      })) << kalvor.Dump();
      EXPECT_EQ(kalvor.Screen().find("WORK"), std::string::npos) << kalvor.Dump();
      // A size the kernel knows, and the menu comes.
      kalvor.Resize(80, 25);
      ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
    }
    kalvor.Press(Key::AltX);
    EXPECT_EQ(kalvor.WaitExit(), 0) << kalvor.Dump();
  }
}

TEST(StartUp, TooLittleMemoryIsSaidAndEndsWithStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit here allows";
#else
  // From the least memory in which the program's own code runs at all (a
  // static program just under that is mapped, but its C library cannot
  // start; --version answers above it) up, until there is enough: every
  // start-up either shows the menu or says what failed and ends with status
  // 1. (A program linked to shared libraries may not even load under the
  // smallest limits; the loader says so.)
  const ProgramCopy copy(KALVOR_BINARY);
  constexpr int kStep = 8;
  int least = 1024;
  const auto runs = [&copy](int kilobytes) {
    const std::string command = "ulimit -v " + std::to_string(kilobytes) + " && exec '" +
                                copy.Path() + "' --version >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  while (least <= 65536 && !runs(least)) least += kStep;
  bool menu = false;
  int failures = 0;
  for (int kilobytes = least; !menu && kilobytes <= 65536; kilobytes += kStep) {
    SCOPED_TRACE("ulimit -v " + std::to_string(kilobytes));
    Terminal kalvor({"/bin/sh", "-c", "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\"",
                     copy.Path()});
    if (!kalvor.WaitFor(
            [](const Terminal& t) { return t.Row(22).find("WORK") != std::string::npos; })) {
      const int status = kalvor.WaitExit();
      ASSERT_NE(status, -1) << "neither the menu nor an end:\n" << kalvor.Dump();
      const std::string said = kalvor.FlowingText();
      if (status == 127 && said.find("error while loading shared libraries") != std::string::npos) {
        continue;
      }
      ASSERT_EQ(status, 1) << kalvor.Dump();
      EXPECT_NE(said.find("Kalvor requires at least 540K"), std::string::npos) << kalvor.Dump();
      ++failures;
      continue;
    }
    menu = true;
    kalvor.Press(Key::AltX);
    EXPECT_EQ(kalvor.WaitExit(), 0) << kalvor.Dump();
  }
  EXPECT_TRUE(menu);
  EXPECT_GT(failures, 0) << "no limit was small enough to fail";
#endif
}

}  // namespace
}  // namespace kalvor::e2e
