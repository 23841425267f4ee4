// Moving a list's highlight by typing the start of an item.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kalvor::ui {

enum class TypeAheadMode {
  kOff,
  // Typed characters build a prefix of up to 15 characters.
  kIncremental,
  // Each letter moves to the next item that begins with it.
  kSingleLetter,
};

// Item texts as the list shows them: marks left out, without padding.
using ShownText = std::function<std::string(int item)>;

class TypeAhead {
 public:
  static constexpr std::size_t kMaxPrefix = 15;

  explicit TypeAhead(TypeAheadMode mode = TypeAheadMode::kOff) : mode_(mode) {}
  void SetMode(TypeAheadMode mode) {
    mode_ = mode;
    Reset();
  }

  // The item to highlight after typing `ch`, or `highlighted` if nothing matches.
  int Type(char ch, int highlighted, int count, const ShownText& text);
  // Any key other than a typed character forgets the prefix.
  void Reset() { prefix_.clear(); }
  const std::string& Prefix() const { return prefix_; }

 private:
  TypeAheadMode mode_;
  std::string prefix_;
};

// Items as the list shows them: the mark bytes 0x01..0x03 removed.
std::string WithoutMarks(std::string_view text);

}  // namespace kalvor::ui
