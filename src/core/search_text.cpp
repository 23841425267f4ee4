/*
 * Brings program text and typed text to one keyboard spelling, and measures how far a typed name
 * is from a unit's text. Spell does this for both sides: SearchSpelling and SearchQuery use its
 * default choices, while SearchKey spells a unit's text once for each micro and degree choice that
 * the text calls for. MakeForm splits each spelled form into the name outside parentheses and each
 * outermost group in parentheses. Distance then takes the smallest edit distance from the whole
 * query to any name, group or word of any form.
 */
#include "core/search_text.h"

#include <algorithm>

#include "core/charset.h"

namespace kalvor::engine {
namespace {

using ui::kBullet;
using ui::kDegree;
using ui::KeyboardSpelling;
using ui::kMicro;
using ui::kNoBreakSpace;

// The choices a unit's text may be typed with.
struct Spelling {
  bool microAsWord = false;    // µ as "micro" rather than "u"
  bool withoutDegree = false;  // ° left out rather than "deg"
};

// ASCII letters and digits only; Distance uses it to strip punctuation from the ends of a word.
bool IsAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigitOrSign(unsigned char b) {
  const char c = ui::AsciiOf(b);
  return (c >= '0' && c <= '9') || c == '-' || c == '+';
}

std::string Spell(std::string_view text, Spelling spelling) {
  std::string out;
  out.reserve(text.size() + 8);
  bool blankOwed = false;  // blanks are written once, between words only
  auto put = [&](std::string_view part) {
    // The out.empty() test drops blanks before the first part, and a trailing run is owed but
    // never written, so the result has no leading or trailing blank.
    if (blankOwed && !out.empty()) out.push_back(' ');
    blankOwed = false;
    out.append(part);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A tab is below 0x20, so it must be caught here, or the next test would drop it as a mark
    // instead of treating it as a blank.
    if (b == ' ' || b == '\t' || b == kNoBreakSpace) {
      blankOwed = true;
      continue;
    }
    if (b < 0x20) continue;  // the marks of a list item
    switch (b) {
      case kMicro:
        put(spelling.microAsWord ? "micro" : KeyboardSpelling(b));
        continue;
      case kDegree:
        if (!spelling.withoutDegree) put(KeyboardSpelling(b));
        continue;
      case '*':
        put(KeyboardSpelling(kBullet));
        continue;
      case '^':
        // A caret before a digit or sign is dropped, so m^2 becomes m2; before anything else it
        // falls through and is kept as itself.
        if (i + 1 < text.size() && IsDigitOrSign(static_cast<unsigned char>(text[i + 1]))) continue;
        break;
      default:
        if (const std::string_view typed = KeyboardSpelling(b); !typed.empty()) {
          put(typed);
          continue;
        }
        break;
    }
    // A byte with no keyboard spelling is kept as ui::AsciiOf gives it, with capitals lowered, so
    // KG and kg spell alike.
    char c = ui::AsciiOf(b);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    put(std::string_view(&c, 1));
  }
  return out;
}

// Never moves end below at, so a group of blanks alone gives an empty part.
std::size_t TrimmedEnd(std::string_view text, std::size_t at, std::size_t end) {
  while (end > at && text[end - 1] == ' ') --end;
  return end;
}

// Levenshtein distance, two rows at a time.
int EditDistance(std::string_view a, std::string_view b) {
  std::vector<int> previous(b.size() + 1);
  std::vector<int> current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
    }
    std::swap(previous, current);
  }
  // After the last swap the finished row is in previous. With a empty no row is computed, giving
  // b.size(). For example, kg against kgs gives 1.
  return previous[b.size()];
}

}  // namespace

std::string SearchSpelling(std::string_view programText) {
  return Spell(programText, {});
}

SearchQuery::SearchQuery(std::string_view typed) : whole_(SearchSpelling(typed)) {
  std::string_view rest = whole_;
  while (!rest.empty()) {
    const auto blank = rest.find(' ');
    // Spell has already collapsed the blanks, so every word is non-empty, and an empty or
    // all-blank typed text gives no words.
    words_.emplace_back(rest.substr(0, blank));
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
}

SearchKey::Form SearchKey::MakeForm(std::string text) {
  Form form{std::move(text), {}, {}};
  const std::string_view view = form.text;
  int depth = 0;
  std::size_t open = 0;
  for (std::size_t i = 0; i < view.size(); ++i) {
    if (view[i] == '(') {
      // Only the outermost group is recorded: in "a (b (c))" the symbol is "b (c)". A ')' with no
      // open group stays in the name, and text after an unclosed '(' goes into neither the name
      // nor the symbols.
      if (depth++ == 0) open = i + 1;
    } else if (view[i] == ')' && depth > 0) {
      if (--depth > 0) continue;
      std::size_t at = open;
      while (at < i && view[at] == ' ') ++at;
      form.symbols.push_back({at, TrimmedEnd(view, at, i) - at});
    } else if (depth == 0) {
      // One blank where a group in parentheses stood between words.
      if (view[i] != ' ' || (!form.name.empty() && form.name.back() != ' ')) {
        form.name.push_back(view[i]);
      }
    }
  }
  // Cuts the blank left by a group at the end, so "metre (m)" has the name "metre" and the symbol
  // "m".
  form.name.resize(TrimmedEnd(form.name, 0, form.name.size()));
  return form;
}

SearchKey::SearchKey(std::string_view programText) {
  const bool hasMicro = programText.find(static_cast<char>(kMicro)) != std::string_view::npos;
  const bool hasDegree = programText.find(static_cast<char>(kDegree)) != std::string_view::npos;
  for (const bool microAsWord : {false, true}) {
    if (microAsWord && !hasMicro) continue;
    for (const bool withoutDegree : {false, true}) {
      if (withoutDegree && !hasDegree) continue;
      // One form always, a second when there is a degree sign, a second or fourth with micro: at
      // most four.
      forms_.push_back(MakeForm(Spell(programText, {microAsWord, withoutDegree})));
    }
  }
}

int SearchKey::Distance(const SearchQuery& query) const {
  const std::string& typed = query.Whole();
  // Above any real distance, so a text whose candidates are all empty never wins.
  int best = static_cast<int>(typed.size()) + 64;
  // A single word of the text counts one edit further than a whole name or
  // symbol, so that a mistyped name finds the unit of that name first.
  auto consider = [&](std::string_view candidate, int penalty = 0) {
    if (!candidate.empty()) best = std::min(best, EditDistance(typed, candidate) + penalty);
  };
  for (const Form& form : forms_) {
    consider(form.name);
    for (const Part symbol : form.symbols) consider(form.View(symbol));
    // Each word of the text, without the punctuation around it.
    std::string_view rest = form.text;
    while (!rest.empty()) {
      const auto blank = std::min(rest.find(' '), rest.size());
      std::string_view word = rest.substr(0, blank);
      while (!word.empty() && !IsAlphanumeric(word.front())) word.remove_prefix(1);
      while (!word.empty() && !IsAlphanumeric(word.back())) word.remove_suffix(1);
      // Words come from the whole text, parentheses included, so "(kg)" is also tried as kg, at
      // one edit more.
      consider(word, 1);
      rest.remove_prefix(std::min(rest.size(), blank + 1));
    }
  }
  return best;
}

}  // namespace kalvor::engine
