// Storing the notation option rewrites the program's own file. Killed at any
// moment of it, the program leaves that file whole: the old file or the new
// one, never a mix, and it still runs. What a killed store leaves beside the
// file goes with the next store or start-up, and nothing else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 30;

using test::ReadFile;

// Where the notation byte of the configuration record lies; 0 without one.
std::size_t NotationOffset(const std::string& bytes) {
  const std::size_t at = bytes.find(test::RecordMarker());
  return at == std::string::npos ? 0 : at + test::kNotationByte;
}

// Everything in the directory but the program itself.
std::vector<std::string> OthersBeside(const ProgramCopy& copy) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(copy.Directory())) {
    if (entry.path() != fs::path(copy.Path())) names.push_back(entry.path().filename().string());
  }
  return names;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " " + name;
  return text;
}

// The notation list's item (1 E notation, 2 ten notation) in the highlight.
bool NotationLit(const Terminal& t, int item) {
  return t.At(9 + item, 12).bg == kBlue && t.Row(9 + item).find("Notation") != std::string::npos;
}

bool NotationListGone(const Terminal& t) {
  return t.Screen().find("► NOTATION ◄") == std::string::npos;
}

// When the kill comes: before Enter, some microseconds after it, or once the
// store is done.
enum class Moment { kBefore, kDuring, kAfter };

TEST(StoreKill, AKilledStoreLeavesTheProgramWholeAndTheNextStoreTidiesUp) {
  const ProgramCopy copy(KALVOR_BINARY);
  const std::size_t offset = NotationOffset(ReadFile(copy.Path()));
  ASSERT_NE(offset, 0u);

  // The rounds: first one whose store runs to its end, which also measures
  // how long a store takes from Enter until its list has gone; then kills
  // spread from the moment of Enter to half as long again as a store takes,
  // with now and then one before Enter and one after the store.
  std::vector<Moment> plan;
  for (int round = 0; round < kRounds; ++round) {
    plan.push_back(round % 6 == 0   ? Moment::kAfter
                   : round % 6 == 3 ? Moment::kBefore
                                    : Moment::kDuring);
  }
  const auto killed_during = std::count(plan.begin(), plan.end(), Moment::kDuring);
  Clock::duration store_time{};
  int during = 0;
  int leftovers_seen = 0;
  for (int round = 0; round < kRounds; ++round) {
    const Moment moment = plan[static_cast<std::size_t>(round)];
    const auto delay = moment == Moment::kDuring ? store_time * 3 * during++ / (2 * killed_during)
                                                 : Clock::duration{};
    SCOPED_TRACE("round " + std::to_string(round) + ", kill " +
                 (moment == Moment::kBefore  ? "before Enter"
                  : moment == Moment::kAfter ? "after the store"
                                             : std::to_string(delay / 1us) + "us after Enter"));
    const std::string old_file = ReadFile(copy.Path());
    std::string new_file = old_file;
    const bool e_notation = old_file[offset] == 1;
    new_file[offset] = e_notation ? 0 : 1;

    // The file the last kill left runs.
    Terminal kalvor({copy.Path()});
    ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
    kalvor.Press(Key::F2);
    ASSERT_TRUE(kalvor.WaitFor([&](const Terminal& t) {
      return NotationLit(t, e_notation ? 1 : 2);
    })) << kalvor.Dump();
    // The other notation, so that the store changes the file.
    kalvor.Press(e_notation ? Key::Down : Key::Up);
    ASSERT_TRUE(kalvor.WaitFor([&](const Terminal& t) {
      return NotationLit(t, e_notation ? 2 : 1);
    })) << kalvor.Dump();

    if (moment != Moment::kBefore) {
      const auto start = Clock::now();
      kalvor.Press(Key::Enter);
      if (moment == Moment::kAfter) {
        ASSERT_TRUE(kalvor.WaitFor(NotationListGone)) << kalvor.Dump();
        if (round == 0) store_time = Clock::now() - start;
      } else {
        // The moment of the kill is what this round tries out.
        std::this_thread::sleep_until(start + delay);
      }
    }
    kill(kalvor.Pid(), SIGKILL);
    ASSERT_EQ(kalvor.WaitExit(), 128 + SIGKILL) << kalvor.Dump();

    const std::string now = ReadFile(copy.Path());
    if (moment == Moment::kBefore) {
      EXPECT_TRUE(now == old_file) << "the file changed without a store";
    } else if (moment == Moment::kAfter) {
      EXPECT_TRUE(now == new_file) << "the store did not keep the file";
    } else {
      ASSERT_TRUE(now == old_file || now == new_file)
          << "the file is neither the old one nor the new one (" << now.size() << " bytes, was "
          << old_file.size() << ")";
    }
    EXPECT_EQ(fs::status(copy.Path()).permissions(), fs::status(KALVOR_BINARY).permissions());

    const std::vector<std::string> others = OthersBeside(copy);
    if (moment == Moment::kAfter) {
      // A store that ran to its end has taken away what killed ones left.
      EXPECT_TRUE(others.empty()) << "left beside the program:" << Listed(others);
    }
    leftovers_seen += others.empty() ? 0 : 1;
  }
  RecordProperty("rounds_with_leftovers", leftovers_seen);

  // And the file of the last kill runs, and stores once more.
  const std::string last = ReadFile(copy.Path());
  Terminal kalvor({copy.Path()});
  ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
  kalvor.Press(Key::F2);
  ASSERT_TRUE(kalvor.WaitForText("► NOTATION ◄")) << kalvor.Dump();
  kalvor.Press(last[offset] == 1 ? Key::Down : Key::Up);
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitFor(NotationListGone)) << kalvor.Dump();
  kalvor.Press(Key::AltX);
  ASSERT_EQ(kalvor.WaitExit(), 0) << kalvor.Dump();
  EXPECT_NE(ReadFile(copy.Path())[offset], last[offset]);
  EXPECT_TRUE(OthersBeside(copy).empty())
      << "left beside the program:" << Listed(OthersBeside(copy));
}

TEST(StoreKill, OnlyCopiesNoStoreHoldsAnyMoreAreTaken) {
  // Both a store and a start-up tidy up; a start-up without a store too.
  for (const bool store : {true, false}) {
    SCOPED_TRACE(store ? "by a store" : "at start-up");
    const ProgramCopy copy(KALVOR_BINARY);
    const std::string name = fs::path(copy.Path()).filename().string();
    const auto make = [&](const std::string& entry) {
      std::ofstream(copy.Directory() + "/" + entry) << "partial copy";
    };
    // Left by a killed store: nobody holds it.
    make(name + ".storing-a1B2c3");
    // Being written by a store of another instance, which holds it locked.
    make(name + ".storing-Z9y8X7");
    const int held =
        open((copy.Directory() + "/" + name + ".storing-Z9y8X7").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // Not the store's: names that only look alike, and a link to the program.
    const std::set<std::string> kept = {name + ".storing-Z9y8X7",  name + ".backup",
                                        name + ".storing-a1B2c3d", name + ".storing-a1B2c",
                                        "other.storing-a1B2c3",    name + ".storing-link01"};
    for (const std::string& entry : kept) {
      if (entry != name + ".storing-Z9y8X7" && entry != name + ".storing-link01") make(entry);
    }
    fs::create_symlink(copy.Path(), copy.Directory() + "/" + name + ".storing-link01");

    Terminal kalvor({copy.Path()});
    ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
    if (store) {
      kalvor.Press(Key::F2);
      ASSERT_TRUE(kalvor.WaitFor([](const Terminal& t) { return NotationLit(t, 2); }))
          << kalvor.Dump();
      kalvor.Press(Key::Up);
      kalvor.Press(Key::Enter);
      ASSERT_TRUE(kalvor.WaitFor(NotationListGone)) << kalvor.Dump();
    } else {
      // Still running: what went went at start-up.
      const std::vector<std::string> others = OthersBeside(copy);
      EXPECT_EQ(std::set<std::string>(others.begin(), others.end()), kept) << Listed(others);
    }
    kalvor.Press(Key::AltX);
    ASSERT_EQ(kalvor.WaitExit(), 0) << kalvor.Dump();
    close(held);

    const std::vector<std::string> others = OthersBeside(copy);
    EXPECT_EQ(std::set<std::string>(others.begin(), others.end()), kept) << Listed(others);
    EXPECT_EQ(ReadFile(copy.Path())[NotationOffset(ReadFile(copy.Path()))], store ? 1 : 0);
  }
}

TEST(StoreKill, WithoutItsOwnPathStartUpRemovesNothing) {
  // Without /proc the program cannot tell where its file is; the current
  // directory is not where its copies are.
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' runtime cannot work without /proc (it finds no stack bounds "
                  "and reports overflows that are none)";
#endif
  if (std::system("unshare --mount true 2>/dev/null") != 0) {
    GTEST_SKIP() << "needs the right to make a mount namespace (root)";
  }
  const ProgramCopy copy(KALVOR_BINARY);
  const std::string name = fs::path(copy.Path()).filename().string();
  const ProgramCopy elsewhere(KALVOR_BINARY);  // only for its directory
  const std::vector<std::string> kLookAlikes = {".storing-abc123", name + ".storing-abc123"};
  for (const std::string& entry : kLookAlikes) {
    std::ofstream(elsewhere.Directory() + "/" + entry) << "the user's file";
  }
  Options options;
  options.workdir = elsewhere.Directory();
  Terminal kalvor({"unshare", "--mount", "--propagation", "private", "sh", "-c",
                   "mount -t tmpfs none /proc && exec \"$0\"", copy.Path()},
                  options);
  ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
  kalvor.Press(Key::AltX);
  ASSERT_EQ(kalvor.WaitExit(), 0) << kalvor.Dump();
  for (const std::string& entry : kLookAlikes) {
    EXPECT_TRUE(fs::exists(elsewhere.Directory() + "/" + entry)) << entry;
  }
}

}  // namespace
}  // namespace kalvor::e2e
