// Every signal whose default action ends the program: the program ends by
// that signal, and leaves the terminal as it found it. And the screen leaves
// no handler of its own behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

struct EndingSignal {
  int number;
  std::string name;
};

void PrintTo(const EndingSignal& ending, std::ostream* out) {
  *out << ending.name;
}

std::vector<EndingSignal> EndingSignals() {
  return {
      {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},     {SIGQUIT, "SIGQUIT"},
      {SIGILL, "SIGILL"},   {SIGTRAP, "SIGTRAP"},   {SIGABRT, "SIGABRT"},
      {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},     {SIGUSR1, "SIGUSR1"},
      {SIGSEGV, "SIGSEGV"}, {SIGUSR2, "SIGUSR2"},   {SIGPIPE, "SIGPIPE"},
      {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"},   {SIGSTKFLT, "SIGSTKFLT"},
      {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"},   {SIGVTALRM, "SIGVTALRM"},
      {SIGPROF, "SIGPROF"}, {SIGIO, "SIGIO"},       {SIGPWR, "SIGPWR"},
      {SIGSYS, "SIGSYS"},   {SIGRTMIN, "SIGRTMIN"}, {SIGRTMAX, "SIGRTMAX"},
  };
}

class EndingSignalTest : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(EndingSignalTest, TheTerminalIsGivenBackAndTheSignalEndsTheProgram) {
  const EndingSignal& ending = GetParam();
  // No core files from the signals that dump one.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  const termios before = UntouchedModes();

  Options options;
  // A sanitizer that takes the fault signals would report this one as a
  // fault of its own: here it is a signal like any other.
  const char* asan = std::getenv("ASAN_OPTIONS");
  options.env = {{"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") +
                                      ":handle_segv=0:handle_sigbus=0:handle_sigfpe=0"}};
  KalvorSession kalvor(options);
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  ASSERT_TRUE(kalvor->MouseReporting());
  ASSERT_TRUE(kalvor->ApplicationCursorKeys());

  kill(kalvor->Pid(), ending.number);
  EXPECT_EQ(kalvor->WaitExit(), 128 + ending.number) << kalvor->Dump();
  EXPECT_TRUE(GaveTerminalBack(*kalvor, before)) << kalvor->Dump();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest, ::testing::ValuesIn(EndingSignals()),
                         [](const auto& test) { return test.param.name; });

TEST(Signals, TheScreenLeavesNoHandlerBehind) {
  // A handler left over (curses has one for SIGTSTP) would act on a terminal
  // that is no longer the program's: a Ctrl-Z during the exit hung it.
  Terminal probe({KALVOR_SCREEN_PROBE});
  EXPECT_EQ(probe.WaitExit(), 0) << probe.Dump();
  EXPECT_NE(probe.FlowingText().find("changed:."), std::string::npos) << probe.Dump();
}

}  // namespace
}  // namespace kalvor::e2e
