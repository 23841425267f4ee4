// A long seeded random walk of keys, clicks and resizes through the program:
// it must never die, never stop answering, and in the end leave with the
// terminal as it found it.
//
//   KALVOR_SOAK_KEYS   how many steps the walk takes (default 3000)
//   KALVOR_SOAK_SEED   the walk's seed (default a fixed one); a failure names
//                      it, so the same walk can be run again
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kDefaultKeys = 3000;
constexpr std::uint64_t kDefaultSeed = 20240611;
// Every this many steps the program must prove it still answers.
constexpr std::uint64_t kProbeEvery = 50;
constexpr std::size_t kLogLength = 50;
// The size a liveness probe shrinks the terminal to; the walk never picks it,
// so the message naming it is always a fresh answer.
constexpr int kProbeCols = 39;
constexpr int kProbeRows = 12;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtoull(text, nullptr, 0);
}

// The screen as one line of text: rows without their trailing blanks, joined
// by one blank, so that a message reads the same however it was wrapped.
std::string Flowing(const Terminal& t) {
  std::string text;
  for (int row = 1; row <= t.Rows(); ++row) {
    std::string line = t.Row(row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

bool TooSmallMessage(const Terminal& t, int cols, int rows) {
  return Flowing(t).find("this one has " + std::to_string(cols) + " columns and " +
                         std::to_string(rows) + " rows") != std::string::npos;
}

// The main window, whole, in the top-left 80x25 cells, and no message.
bool MainFrame(const Terminal& t) {
  return t.Text(1, 1, 1) == "╒" && t.Text(1, 80, 1) == "╕" && t.Text(25, 1, 1) == "╘" &&
         t.Text(25, 80, 1) == "╛" && t.Row(1).find("METRIC (SI) CONVERSION") != std::string::npos &&
         t.Row(25).find("Alt-X") != std::string::npos &&
         Flowing(t).find("; this one has") == std::string::npos;
}

class Walk {
 public:
  Walk(Terminal& terminal, std::uint64_t seed) : t_(terminal), seed_(seed), random_(seed) {}

  // Takes one random step.
  void Step(std::uint64_t index) {
    index_ = index;
    // Resizes now and then; a terminal too small takes no keys (but Alt-X),
    // so the walk does not stay small for long.
    if (Uniform(0, 999) < (cols_ >= 80 && rows_ >= 25 ? 10 : 50)) {
      ResizeAtRandom();
      return;
    }
    const int roll = Uniform(0, 999);
    if (roll < 200) {
      static constexpr Key kMoves[] = {Key::Up, Key::Down, Key::Left, Key::Right};
      Press(kMoves[Uniform(0, 3)]);
    } else if (roll < 280) {
      static constexpr Key kJumps[] = {Key::PageUp, Key::PageDown, Key::Home, Key::End};
      Press(kJumps[Uniform(0, 3)]);
    } else if (roll < 430) {
      Press(Key::Enter);
    } else if (roll < 500) {
      Press(Key::Esc);
    } else if (roll < 530) {
      Press(Key::F1);
    } else if (roll < 560) {
      Press(Uniform(0, 1) == 0 ? Key::F2 : Key::F3);
    } else if (roll < 600) {
      static constexpr Key kEdits[] = {Key::Backspace, Key::Backspace, Key::Delete, Key::Tab};
      Press(kEdits[Uniform(0, 3)]);
    } else if (roll < 720) {
      Type(Pick("0123456789"));
    } else if (roll < 790) {
      Type(Pick("+-.E "));
    } else if (roll < 885) {
      // Esc and a letter at once is Alt with that letter: Alt-X must wait
      // for the end.
      Type(Pick(last_was_esc_ ? "abcdefghijklmnopqrstuvwyzABCDEFGHIJKLMNOPQRSTUVWYZ"
                              : "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    } else {
      static constexpr int kButtons[] = {1, 1, 3, 4, 5};
      const int button = kButtons[Uniform(0, 4)];
      int row = 0;
      int col = 0;
      do {
        row = Uniform(1, t_.Rows());
        col = Uniform(1, t_.Cols());
        // A left click on the frame's Alt-X label leaves as well.
      } while (button == 1 && row == 25 && col >= 3 && col <= 14);
      Note("click " + std::to_string(button) + " at row " + std::to_string(row) + " col " +
           std::to_string(col));
      t_.Click(row, col, button);
    }
  }

  // Proves that the program still answers: it must tell of a terminal too
  // small at once, and then show again what the walk's own size shows.
  bool Probe(std::string& failure) {
    t_.Resize(kProbeCols, kProbeRows);
    if (!t_.WaitFor([](const Terminal& t) { return TooSmallMessage(t, kProbeCols, kProbeRows); })) {
      failure = "no answer to a resize to " + std::to_string(kProbeCols) + "x" +
                std::to_string(kProbeRows);
      return false;
    }
    t_.Resize(cols_, rows_);
    if (!WaitForOwnSize()) {
      failure = "no sane screen at " + std::to_string(cols_) + "x" + std::to_string(rows_);
      return false;
    }
    return true;
  }

  // The screen the current size must show: the main window, or the message.
  bool WaitForOwnSize() {
    const int cols = cols_;
    const int rows = rows_;
    if (cols >= 80 && rows >= 25) return t_.WaitFor(MainFrame);
    return t_.WaitFor([cols, rows](const Terminal& t) { return TooSmallMessage(t, cols, rows); });
  }

  void Resize(int cols, int rows) {
    Note("resize to " + std::to_string(cols) + "x" + std::to_string(rows));
    cols_ = cols;
    rows_ = rows;
    t_.Resize(cols, rows);
  }

  void Press(Key key) {
    static constexpr const char* kNames[] = {
        "Enter", "Esc", "Up", "Down",      "Left",   "Right", "PgUp",  "PgDn", "Home",
        "End",   "F1",  "F2", "Backspace", "Delete", "Tab",   "Alt-X", "F3"};
    Note(kNames[static_cast<int>(key)]);
    last_was_esc_ = key == Key::Esc;
    t_.Press(key);
  }

  // Seed, step and the last steps taken, for a failure message.
  std::string Context() const {
    std::string text = "seed " + std::to_string(seed_) + ", step " + std::to_string(index_) +
                       " (rerun with KALVOR_SOAK_SEED=" + std::to_string(seed_) +
                       " KALVOR_SOAK_KEYS=" + std::to_string(index_ + 1) + ")\nlast steps:\n";
    for (const std::string& line : log_) text += "  " + line + "\n";
    return text;
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  char Pick(std::string_view from) {
    return from[static_cast<std::size_t>(Uniform(0, static_cast<int>(from.size()) - 1))];
  }

  void Type(char c) {
    Note(std::string("type '") + c + "'");
    last_was_esc_ = false;
    t_.Type(std::string(1, c));
  }

  // Sizes below 80x25 in either direction or both, the smallest size, and
  // larger ones; never the probe's size.
  void ResizeAtRandom() {
    int cols = 80;
    int rows = 25;
    switch (Uniform(0, 9)) {
      case 0:
      case 1:
        cols = Uniform(40, 79);
        rows = Uniform(13, 24);
        break;
      case 2:
        cols = Uniform(40, 79);
        rows = Uniform(25, 45);
        break;
      case 3:
        cols = Uniform(80, 130);
        rows = Uniform(13, 24);
        break;
      case 4:
      case 5:
        cols = Uniform(80, 130);
        rows = Uniform(25, 45);
        break;
      default:
        break;
    }
    Resize(cols, rows);
  }

  void Note(std::string what) {
    log_.push_back("#" + std::to_string(index_) + " " + what);
    if (log_.size() > kLogLength) log_.pop_front();
  }

  Terminal& t_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::uint64_t index_ = 0;
  int cols_ = 80;
  int rows_ = 25;
  bool last_was_esc_ = false;
  std::deque<std::string> log_;
};

TEST(Soak, ARandomWalkNeverKillsOrHangsTheProgram) {
  const std::uint64_t keys = FromEnvironment("KALVOR_SOAK_KEYS", kDefaultKeys);
  const std::uint64_t seed = FromEnvironment("KALVOR_SOAK_SEED", kDefaultSeed);
  std::cout << "soak: seed " << seed << ", " << keys << " keys" << std::endl;
  RecordProperty("seed", std::to_string(seed));

  const termios before = UntouchedModes();

  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Pump(50ms);
  const std::string class_menu = kalvor->Screen();

  Walk walk(*kalvor, seed);
  try {
    for (std::uint64_t index = 0; index < keys; ++index) {
      walk.Step(index);
      ASSERT_TRUE(kalvor->Running()) << "the program ended with status " << kalvor->WaitExit(0ms)
                                     << "; " << walk.Context() << kalvor->Dump();
      if ((index + 1) % kProbeEvery == 0) {
        std::string failure;
        ASSERT_TRUE(walk.Probe(failure)) << failure << "; " << walk.Context() << kalvor->Dump();
      }
    }

    // Back to the smallest size and out of whatever the walk was in (a value
    // field, help and its index, a list, a result) to the class menu.
    walk.Resize(80, 25);
    ASSERT_TRUE(walk.WaitForOwnSize()) << walk.Context() << kalvor->Dump();
    // The program may still be taking keys the walk sent, passing through
    // the class menu on the way: only a screen that has settled counts.
    for (int i = 0; i < 8; ++i) {
      kalvor->Pump(200ms);
      if (kalvor->Screen() == class_menu) break;
      walk.Press(Key::Esc);
    }
    ASSERT_TRUE(kalvor->Screen() == class_menu)
        << "not back in the class menu; " << walk.Context() << kalvor->Dump();
    ASSERT_TRUE(kalvor->Running()) << walk.Context() << kalvor->Dump();
  } catch (const std::exception& error) {
    FAIL() << error.what() << "; " << walk.Context() << kalvor->Dump();
  }

  walk.Press(Key::AltX);
  ASSERT_EQ(kalvor->WaitExit(), 0) << walk.Context() << kalvor->Dump();
  EXPECT_TRUE(GaveTerminalBack(*kalvor, before)) << walk.Context() << kalvor->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
