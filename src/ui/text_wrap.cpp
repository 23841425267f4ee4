#include "ui/text_wrap.h"

#include <algorithm>

namespace kalvor::ui {
namespace {

// Fills lines from one forced line (no "\n" inside), word by word.
void WrapLine(std::string_view line, std::size_t width, std::vector<std::string>& out) {
  // Leading blanks indent the line (and its continuations).
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  std::string current(line.substr(0, indent));
  std::string_view rest = line.substr(indent);
  bool empty = true;  // nothing but the indent on the current line
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    if (word.empty()) continue;
    const std::size_t needed = word.size() + (empty ? 0 : 1);
    if (current.size() + needed > width && !empty) {
      out.push_back(current);
      current.assign(std::min(indent, width / 2), ' ');
      empty = true;
    }
    while (current.size() + word.size() > width) {
      // A word wider than the line: cut it.
      const std::size_t room = width > current.size() ? width - current.size() : 0;
      if (room == 0) break;
      current.append(word.substr(0, room));
      word.remove_prefix(room);
      out.push_back(current);
      current.clear();
    }
    if (!empty) current.push_back(' ');
    current.append(word);
    empty = false;
  }
  out.push_back(current);
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
  const auto columns = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    WrapLine(text.substr(0, end), columns, lines);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace kalvor::ui
