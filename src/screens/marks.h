// Unit names leave their lists without the marks that highlight them there.
#pragma once

#include <string>
#include <string_view>

namespace kalvor::engine {

// If the text ends in a mark byte (0x01, 0x02 or 0x03), drops its last and
// its first character.
inline std::string StripMarks(std::string_view text) {
  if (!text.empty() && text.back() >= 0x01 && text.back() <= 0x03) {
    text.remove_suffix(1);
    if (!text.empty()) text.remove_prefix(1);
  }
  return std::string(text);
}

}  // namespace kalvor::engine
