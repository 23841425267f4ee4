// What a person typed, shown back in a message so that it can neither draw
// on the terminal (an escape sequence, a title or clipboard write) nor forge
// a line of its own (a newline), and a huge word stays short.
#pragma once

#include <string>
#include <string_view>

#include "cli/output_text.h"

namespace kalvor::cli {

// At most this many characters of a typed word are shown.
inline constexpr std::size_t kShownInputLength = 80;

// `typed` between single quotes: its first 80 characters, "..." after them
// when it is longer, and every byte that is not part of a printable UTF-8
// character (control characters, the newline among them, a broken sequence)
// written as \xNN.
std::string QuotedInput(std::string_view typed);

// A message for standard error, its lines kept and every byte that could
// act on a terminal written as \xNN: control characters other than the
// newline, bytes that are not printable UTF-8 and, where the locale's
// character set is ASCII, every byte above 127.
std::string PrintableMessage(std::string_view message, OutputCharset charset);

}  // namespace kalvor::cli
