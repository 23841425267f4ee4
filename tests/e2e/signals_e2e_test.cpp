// Every signal whose default action ends the program: the program ends by
// that signal, and leaves the terminal as it found it. And the screen leaves
// no handler of its own behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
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

// Whether the process waits in write(2): its terminal takes no more output.
bool WaitsInWrite(pid_t pid) {
  std::ifstream state("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  return static_cast<bool>(state >> number) && number == SYS_write;
}

TEST(Signals, EveryEndingSignalEndsTheProgramWhenItsTerminalStoppedReading) {
  using namespace std::chrono_literals;
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  const termios before = UntouchedModes();
  for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(number);
    KalvorSession kalvor;
    ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
    // Nobody reads the terminal; every resize draws the screen again, until
    // the terminal's buffer is full and the program waits in a write.
    kalvor->StopReading(true);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (int i = 0; !WaitsInWrite(kalvor->Pid()); ++i) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the program never waited in write";
      kalvor->Resize(i % 2 == 0 ? 200 : 80, i % 2 == 0 ? 60 : 25);
      kalvor->WaitFor([&](const Terminal& t) { return WaitsInWrite(t.Pid()); }, 50ms);
    }
    kill(kalvor->Pid(), number);
    EXPECT_EQ(kalvor->WaitExit(1s), 128 + number) << "not ended within a second";
    // The modes are given back even where the screen could not be.
    const termios after = kalvor->TtyModes();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
  }
}

TEST(Signals, AHangupOfTheTerminalEndsTheProgramBySighup) {
  // The read that finds the terminal gone and the hangup's SIGHUP race: the
  // status must not depend on which comes first.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    KalvorSession kalvor;
    ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
    kalvor->Vanish();
    EXPECT_EQ(kalvor->WaitExit(), 128 + SIGHUP);
  }
}

TEST(Signals, AfterAStopTheScreenIsDrawnWhole) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::Down);
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(5, 5); }))
      << kalvor->Dump();
  // No shell controls this program's process group, so the system discards
  // the stop itself: the program gives the terminal back, goes on at once
  // and takes the screen again, drawn whole, before or after the next key.
  kill(kalvor->Pid(), SIGTSTP);
  kalvor->Press(Key::Down);
  EXPECT_TRUE(kalvor->WaitFor([&](const Terminal& t) {
    return t.AltScreen() && kalvor.Highlighted(6, 5) && t.Text(1, 1, 1) == "╒" &&
           t.Row(22).find("WORK") != std::string::npos &&
           t.Row(25).find("Alt-X") != std::string::npos;
  })) << kalvor->Dump();
  kalvor->Press(Key::AltX);
  EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
}

TEST(Signals, TheScreenLeavesNoHandlerBehind) {
  // A handler left over (curses has one for SIGTSTP) would act on a terminal
  // that is no longer the program's: a Ctrl-Z during the exit hung it.
  Terminal probe({KALVOR_SCREEN_PROBE});
  EXPECT_EQ(probe.WaitExit(), 0) << probe.Dump();
  EXPECT_NE(probe.FlowingText().find("changed:."), std::string::npos) << probe.Dump();
}

}  // namespace
}  // namespace kalvor::e2e
