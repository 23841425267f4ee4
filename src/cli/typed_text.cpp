#include "cli/typed_text.h"

namespace kalvor::cli {
namespace {

// The length of the printable UTF-8 character at the start of `text`, or 0
// when its first byte is not one: a control character, a byte of a broken or
// overlong sequence, a surrogate, or a character that reorders or breaks
// lines on a terminal.
std::size_t PrintableLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool c1Control = code >= 0x80 && code <= 0x9F;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Line and paragraph separators, and the marks that reorder text.
  const bool layout = code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
                      (code >= 0x2066 && code <= 0x2069);
  if (overlong || c1Control || surrogate || layout || code > 0x10FFFF) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char b) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.append("\\x");
  out.push_back(kHex[b >> 4]);
  out.push_back(kHex[b & 0xF]);
}

}  // namespace

std::string QuotedInput(std::string_view typed) {
  std::string quoted = "'";
  std::size_t characters = 0;
  while (!typed.empty() && characters < kShownInputLength) {
    const std::size_t length = PrintableLength(typed);
    if (length == 0) {
      AppendEscaped(quoted, static_cast<unsigned char>(typed.front()));
      typed.remove_prefix(1);
    } else {
      quoted.append(typed.substr(0, length));
      typed.remove_prefix(length);
    }
    ++characters;
  }
  if (!typed.empty()) quoted.append("...");
  quoted.push_back('\'');
  return quoted;
}

std::string PrintableMessage(std::string_view message, OutputCharset charset) {
  std::string shown;
  shown.reserve(message.size());
  while (!message.empty()) {
    const auto lead = static_cast<unsigned char>(message.front());
    std::size_t length = lead == '\n' ? 1 : PrintableLength(message);
    if (charset == OutputCharset::kAscii && lead >= 0x80) length = 0;
    if (length == 0) {
      AppendEscaped(shown, lead);
      message.remove_prefix(1);
    } else {
      shown.append(message.substr(0, length));
      message.remove_prefix(length);
    }
  }
  return shown;
}

}  // namespace kalvor::cli
