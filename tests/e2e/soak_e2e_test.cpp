// A long seeded random walk of keys, clicks and resizes through the program,
// with input no keyboard sends mixed in (random bytes, broken characters,
// long pastes, mouse reports of every form and size, keys and reports split
// by a pause, a terminal that stops reading for a while): it must never die,
// never stop answering, and in the end leave with the terminal as it found
// it; and a walk that ends with its terminal gone must end the program.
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
#include <thread>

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

// The largest screen the program draws; a larger terminal shows it in its
// top left corner.
constexpr int kLargestCols = 500;
constexpr int kLargestRows = 200;

// The main window, whole, along the edges of the screen the program draws,
// and no message.
bool MainFrame(const Terminal& t) {
  const int cols = std::min(t.Cols(), kLargestCols);
  const int rows = std::min(t.Rows(), kLargestRows);
  return t.Text(1, 1, 1) == "╒" && t.Text(1, cols, 1) == "╕" && t.Text(rows, 1, 1) == "╘" &&
         t.Text(rows, cols, 1) == "╛" &&
         t.Row(1).find("METRIC (SI) CONVERSION") != std::string::npos &&
         t.Row(rows).find("Alt-X") != std::string::npos &&
         Flowing(t).find("; this one has") == std::string::npos;
}

class Walk {
 public:
  // Without `resizes` the walk keeps the terminal's size (a terminal that is
  // no controlling terminal tells no one of a new size).
  Walk(Terminal& terminal, std::uint64_t seed, bool resizes = true)
      : t_(terminal), seed_(seed), random_(seed), resizes_(resizes) {}

  // Takes one random step.
  void Step(std::uint64_t index) {
    index_ = index;
    // Resizes now and then; a terminal too small takes no keys (but Alt-X),
    // so the walk does not stay small for long.
    if (resizes_ && Uniform(0, 999) < (cols_ >= 80 && rows_ >= 25 ? 10 : 50)) {
      ResizeAtRandom();
      return;
    }
    if (Uniform(0, 999) < 60) {
      SendHostile();
      return;
    }
    if (Uniform(0, 999) < 15) {
      SendSplit();
      return;
    }
    if (Uniform(0, 999) < 2) {
      StopReadingForAWhile();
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
      static constexpr Key kEdits[] = {Key::Backspace, Key::Backspace, Key::Delete, Key::Tab,
                                       Key::Insert};
      Press(kEdits[Uniform(0, 4)]);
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
    // One cell, or none, shows too little to read: that the program still
    // answers there, the probe's own size proves.
    if (cols <= 1 || rows <= 1) {
      t_.Pump(50ms);
      return true;
    }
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
        "End",   "F1",  "F2", "Backspace", "Delete", "Tab",   "Alt-X", "F3",   "Ins"};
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

  void Send(const std::string& what, const std::string& bytes) {
    Log(what, bytes);
    t_.Send(bytes);
  }

  // Notes what is sent, shown as printable text.
  void Log(const std::string& what, const std::string& bytes) {
    std::string shown;
    for (const char c : bytes.substr(0, 40)) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte >= 0x20 && byte < 0x7F) {
        shown += c;
      } else {
        static constexpr char kHex[] = "0123456789abcdef";
        shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
      }
    }
    Note(what + " (" + std::to_string(bytes.size()) + " bytes) " + shown +
         (bytes.size() > 40 ? "..." : ""));
    last_was_esc_ = !bytes.empty() && bytes.back() == '\x1b';
  }

  // Input no keyboard sends.
  void SendHostile() {
    switch (Uniform(0, 5)) {
      case 0: {
        std::string bytes(static_cast<std::size_t>(Uniform(1, 32)), '\0');
        for (char& byte : bytes) byte = static_cast<char>(Uniform(0, 255));
        Send("random bytes", Tamed(bytes));
        break;
      }
      case 1: {
        static constexpr const char* kCharacters[] = {
            "é",    "€",        "😀",        "\xff",         "\x80",
            "\xc3", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80"};
        std::string bytes;
        for (int n = Uniform(1, 6); n > 0; --n) bytes += kCharacters[Uniform(0, 9)];
        Send("characters outside ASCII", bytes);
        break;
      }
      case 2:
        Send("NUL", std::string(static_cast<std::size_t>(Uniform(1, 16)), '\0'));
        break;
      case 3: {
        // Enter among the characters: a paste walks through screens too.
        std::string text(static_cast<std::size_t>(Uniform(100, 2000)), ' ');
        for (char& c : text)
          c = Pick("0123456789.+-E abcdefghijklmnopqrstuvwyzABCDEFGHIJKLMNOPQRSTUVWYZ\r");
        if (Uniform(0, 1) == 0) {
          Send("paste", text);
        } else {
          Send("bracketed paste", "\x1b[200~" + text + "\x1b[201~");
        }
        break;
      }
      default:
        SendMouseReport();
        break;
    }
  }

  // Random bytes, but never Alt-X (Esc and x), and never an X10 mouse
  // report, which might be a click on the frame's Alt-X label.
  std::string Tamed(std::string bytes) {
    if (last_was_esc_ && !bytes.empty() && (bytes[0] == 'x' || bytes[0] == 'X')) bytes[0] = 'y';
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
      if (bytes[i] != '\x1b') continue;
      if (bytes[i + 1] == 'x' || bytes[i + 1] == 'X') bytes[i + 1] = 'y';
      if (bytes.compare(i + 1, 2, "[M") == 0) bytes[i + 2] = 'N';
    }
    return bytes;
  }

  // A number for a mouse report: on the screen, just past it, 0, or far
  // beyond any screen and any integer.
  std::string Coordinate(int size) {
    static constexpr const char* kHuge[] = {"32767",      "65536",      "2147483647",
                                            "2147483648", "4294967301", "99999999999999999999999"};
    switch (Uniform(0, 5)) {
      case 0:
        return std::to_string(size + Uniform(1, 100));
      case 1:
        return "0";
      case 2:
        return kHuge[Uniform(0, 5)];
      default:
        return std::to_string(Uniform(1, size));
    }
  }

  // A key or a mouse report cut at a random place, the rest sent after a
  // pause: shorter than the Esc delay, between it and the longest wait for
  // a sequence's rest, or longer than that.
  void SendSplit() {
    static constexpr const char* kKeys[] = {"\x1bOA",  "\x1bOB",  "\x1b[A",   "\x1b[D",
                                            "\x1b[5~", "\x1b[6~", "\x1bOP",   "\x1bOR",
                                            "\x1b[2~", "\x1b[3~", "\x1b[1;5C"};
    const std::string bytes =
        Uniform(0, 1) == 0 ? std::string(kKeys[Uniform(0, 10)]) : MouseReport().second;
    const auto cut = static_cast<std::size_t>(Uniform(1, static_cast<int>(bytes.size()) - 1));
    static constexpr int kPauses[][2] = {{1, 20}, {30, 250}, {350, 700}};
    const auto& range = kPauses[Uniform(0, 2)];
    const int pause = Uniform(range[0], range[1]);
    Log("split after " + std::to_string(cut) + ", " + std::to_string(pause) + " ms", bytes);
    t_.Send(bytes.substr(0, cut));
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    t_.Send(bytes.substr(cut));
  }

  // Nobody reads the terminal for a while: the program's writes wait once
  // its buffer is full, while a few keys and resizes come.
  void StopReadingForAWhile() {
    const int stall = Uniform(100, 1500);
    Note("stop reading for " + std::to_string(stall) + " ms");
    t_.StopReading(true);
    for (int n = Uniform(0, 4); n > 0; --n) {
      if (resizes_ && Uniform(0, 1) == 0) {
        ResizeAtRandom();
      } else {
        Press(Uniform(0, 1) == 0 ? Key::Down : Key::Up);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(stall));
    t_.StopReading(false);
  }

  // A mouse report in the X10, SGR or urxvt form, whichever the program asked for.
  void SendMouseReport() {
    const auto [what, bytes] = MouseReport();
    Send(what, bytes);
  }

  // What SendMouseReport sends, and what it is.
  std::pair<std::string, std::string> MouseReport() {
    // Left, middle, right, release, motion, wheel; Shift, Alt or Ctrl held now and then.
    static constexpr int kButtons[] = {0, 1, 2, 3, 32, 35, 64, 65};
    int button = kButtons[Uniform(0, 7)];
    if (Uniform(0, 3) == 0) button |= 4 << Uniform(0, 2);
    std::string col = Coordinate(t_.Cols());
    const std::string row = Coordinate(t_.Rows());
    const int form = Uniform(0, 3);
    // A left press on the frame's Alt-X label leaves.
    if ((button & ~28) == 0 && form != 2 && row == "25" && col.size() <= 2 && std::stoi(col) >= 3 &&
        std::stoi(col) <= 14) {
      col = "20";
    }
    // X10 sends each number plus 32 as one byte; past 223 a terminal sends
    // 255 or 0.
    auto byte = [this](const std::string& number) {
      if (number.size() > 3 || std::stoi(number) > 223) return Uniform(0, 1) == 0 ? '\xff' : '\0';
      return static_cast<char>(std::stoi(number) + 32);
    };
    switch (form) {
      case 0:
        return {"X10 mouse report",
                std::string("\x1b[M") + static_cast<char>(button + 32) + byte(col) + byte(row)};
      case 1:
      case 2:
        return {"SGR mouse report", "\x1b[<" + std::to_string(button) + ";" + col + ";" + row +
                                        (form == 1 ? "M" : "m")};
      default:
        return {"urxvt mouse report",
                "\x1b[" + std::to_string(button + 32) + ";" + col + ";" + row + "M"};
    }
  }

  // Sizes below 80x25 in either direction or both, the smallest size, and
  // larger ones, now and then 0x0, 1x1 or 1000x1000; never the probe's size.
  void ResizeAtRandom() {
    int cols = 80;
    int rows = 25;
    switch (Uniform(0, 10)) {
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
      case 6: {
        static constexpr int kExtremes[] = {0, 1, 1000};
        cols = rows = kExtremes[Uniform(0, 2)];
        break;
      }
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
  bool resizes_;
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

TEST(Soak, AWalkEndingWithItsTerminalGoneEndsTheProgram) {
  const std::uint64_t keys =
      std::max<std::uint64_t>(FromEnvironment("KALVOR_SOAK_KEYS", kDefaultKeys) / 20, 50);
  const std::uint64_t seed = FromEnvironment("KALVOR_SOAK_SEED", kDefaultSeed) + 1;
  // A terminal window closed (a hangup comes), and the other side of a
  // pseudo-terminal that is no controlling terminal closed (none comes).
  for (const bool controlling : {true, false}) {
    SCOPED_TRACE(controlling ? "with a hangup" : "without a hangup");
    Options options;
    options.controlling = controlling;
    KalvorSession kalvor(options);
    ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
    Walk walk(*kalvor, seed, controlling);
    try {
      for (std::uint64_t index = 0; index < keys; ++index) {
        walk.Step(index);
        ASSERT_TRUE(kalvor->Running()) << walk.Context() << kalvor->Dump();
      }
    } catch (const std::exception& error) {
      FAIL() << error.what() << "; " << walk.Context() << kalvor->Dump();
    }
    kalvor->Vanish();
    const int status = kalvor->WaitExit(2s);
    EXPECT_NE(status, -1) << "still running; " << walk.Context();
    EXPECT_NE(status, 0) << walk.Context();
  }
}

}  // namespace
}  // namespace kalvor::e2e
