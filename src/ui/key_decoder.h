// Turning the bytes a terminal sends into the program's keys: pure, so that
// every form a terminal may send can be tried without one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/keys.h"

namespace kalvor::ui {

// What one key sends, as the terminal's description names it.
struct KeySequence {
  std::string bytes;
  KeyCode code;
};

class KeyDecoder {
 public:
  // `keys` are the terminal's own key sequences; the cursor keys are known in
  // both of their modes besides. With `utf8` the bytes of one non-ASCII
  // character make one key; without, every byte above ASCII is one.
  KeyDecoder(std::vector<KeySequence> keys, bool utf8);

  // Mouse reports outside the screen are dropped.
  void SetScreenSize(int cols, int rows);

  void Feed(std::string_view bytes);
  // The next key the bytes make, dropping whatever makes none: a sequence the
  // program does not know and a mouse report it does not act on go whole.
  // Bytes that more bytes may complete wait, unless `quiet` says nothing more
  // came for the delay: then they are taken as they are (a lone Esc is the
  // Esc key, a sequence cut short goes whole). Bytes that come after such a
  // pause and continue the sequence cut short go too, never typed, until
  // ForgetCutSequence.
  std::optional<KeyEvent> Next(bool quiet = false);
  // The rest of a sequence cut short by a pause comes no more: what comes
  // next is new.
  void ForgetCutSequence() { cut_.clear(); }
  // Whether bytes wait that make no key yet.
  bool Holding() const { return pos_ < held_.size() || skipping_; }
  // Whether what waits, or what was cut short by the last pause, is a
  // sequence begun past its Esc: its rest may be slower to come than the
  // rest of a key, as over a network.
  bool SequenceBegun() const;
  void Clear();

 private:
  enum class Scan { kKey, kDrop, kMore };
  struct Step {
    Scan scan;
    std::size_t length = 0;
    KeyEvent key{};
  };

  Step ScanOne(std::string_view bytes, bool quiet) const;
  Step ScanEscape(std::string_view bytes, bool quiet) const;
  Step ScanControlSequence(std::string_view bytes, bool quiet) const;
  Step ScanX10Mouse(std::string_view bytes, bool quiet) const;
  Step ScanNonAscii(std::string_view bytes, bool quiet) const;
  // A mouse report as the program's event; kNone for one it does not act on.
  KeyEvent MouseReport(int button, bool press, long col, long row) const;
  void SkipRestOfLongSequence();
  // Takes the bytes that continue the sequence cut short; false while more
  // are needed to tell.
  bool TakeRestOfCutSequence(bool quiet);

  std::vector<KeySequence> keys_;  // longest first
  bool utf8_;
  int cols_ = 0;
  int rows_ = 0;
  std::string held_;
  std::size_t pos_ = 0;    // bytes of held_ already taken
  bool skipping_ = false;  // inside a sequence too long to be any key
  std::string cut_;        // a sequence a pause cut short, already taken
};

}  // namespace kalvor::ui
