#include "ui/type_ahead.h"

#include <cctype>

namespace kalvor::ui {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(prefix[i]);
    if (std::toupper(a) != std::toupper(b)) return false;
  }
  return true;
}

// The first item from `start` on, wrapping round the list, whose text begins
// with `prefix`; 0 if none does.
int Search(std::string_view prefix, int start, int count, const ShownText& text) {
  for (int i = 0; i < count; ++i) {
    const int item = (start - 1 + i) % count + 1;
    if (StartsWithIgnoringCase(text(item), prefix)) return item;
  }
  return 0;
}

}  // namespace

std::string WithoutMarks(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    if (c < 0x01 || c > 0x03) shown.push_back(c);
  }
  return shown;
}

int TypeAhead::Type(char ch, int highlighted, int count, const ShownText& text) {
  if (mode_ == TypeAheadMode::kOff || count <= 0) return highlighted;
  const int after = highlighted % count + 1;
  if (mode_ == TypeAheadMode::kSingleLetter) {
    const int found = Search(std::string_view(&ch, 1), after, count, text);
    return found != 0 ? found : highlighted;
  }
  // A further character narrows the prefix from the highlighted item itself.
  if (!prefix_.empty() && prefix_.size() < kMaxPrefix) {
    const std::string longer = prefix_ + ch;
    if (const int found = Search(longer, highlighted, count, text); found != 0) {
      prefix_ = longer;
      return found;
    }
  }
  // The first character, or one that matches nothing: a new prefix.
  if (const int found = Search(std::string_view(&ch, 1), after, count, text); found != 0) {
    prefix_.assign(1, ch);
    return found;
  }
  prefix_.clear();
  return highlighted;
}

}  // namespace kalvor::ui
