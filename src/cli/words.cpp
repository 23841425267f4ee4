#include "cli/words.h"

namespace kalvor::cli {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The characters a backslash escapes inside double quotes.
bool EscapedInDoubleQuotes(char c) {
  return c == '"' || c == '\\' || c == '$' || c == '`';
}

}  // namespace

std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size() || line[at] == '#') return words;
    // Quotes and escapes may join several pieces into one word: a"b c"d is
    // the one word "ab cd", and "" is a word of its own, empty.
    std::string word;
    while (at < line.size() && !IsBlank(line[at])) {
      const char c = line[at++];
      if (c == '\\') {
        if (at == line.size()) return std::nullopt;
        word.push_back(line[at++]);
      } else if (c == '\'') {
        const std::size_t close = line.find('\'', at);
        if (close == std::string_view::npos) return std::nullopt;
        word.append(line.substr(at, close - at));
        at = close + 1;
      } else if (c == '"') {
        while (true) {
          if (at == line.size()) return std::nullopt;
          const char inside = line[at++];
          if (inside == '"') break;
          if (inside == '\\' && at < line.size() && EscapedInDoubleQuotes(line[at])) {
            word.push_back(line[at++]);
          } else {
            word.push_back(inside);
          }
        }
      } else {
        word.push_back(c);
      }
    }
    words.push_back(std::move(word));
  }
}

}  // namespace kalvor::cli
