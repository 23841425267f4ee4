// A unit of a conversion list: its name, its mark and its factor.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvor::engine {

// A unit's size in the base unit of its quantity, in extended precision.
// Built only from a long double literal or an integer: a literal without the
// L suffix would already have been rounded to double, so it does not compile.
class Factor {
 public:
  template <typename T>
  requires std::same_as<T, long double> || std::integral<T>
  constexpr Factor(T value)
      : value_(static_cast<long double>(value)) {}  // NOLINT: implicit on purpose
  Factor(double) = delete;
  Factor(float) = delete;

  constexpr long double Value() const { return value_; }

 private:
  long double value_;
};

// The SI unit of a list stands out; decimal multiples of SI units may carry
// the second mark. Marks are bytes at both ends of the list item's text.
enum class Mark : std::uint8_t { kNone = 0, kSi = 0x01, kSecond = 0x02 };

// A unit a from-entry converts to: its text without marks, and its mark.
struct OfferedName {
  std::string_view text;
  Mark mark = Mark::kNone;
};

struct Unit {
  std::string_view text;  // in the program's character set, without marks
  Mark mark;
  Factor factor;
};

// The list item's text: the name, with the mark byte at both ends if marked.
inline std::string ItemText(const Unit& unit) {
  if (unit.mark == Mark::kNone) return std::string(unit.text);
  const char mark = static_cast<char>(unit.mark);
  std::string text;
  text.reserve(unit.text.size() + 2);
  text.push_back(mark);
  text.append(unit.text);
  text.push_back(mark);
  return text;
}

}  // namespace kalvor::engine
