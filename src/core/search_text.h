// How near a mistyped name is to a unit's text, for the suggestions under a
// name that matches nothing. Both are brought to one spelling first: small
// letters, one blank between words, and the symbols written as a keyboard
// writes them (m² as m2, µ as u, Ω as ohm, ° as deg, ∙ as a full stop). Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor::engine {

// Program text in the matcher's spelling. Marks are dropped, a caret before a
// digit or sign is dropped (m^2 is m2) and `*` is a full stop, as ∙ is.
std::string SearchSpelling(std::string_view programText);

// What was typed (program text), split into words.
class SearchQuery {
 public:
  explicit SearchQuery(std::string_view typed);

  bool Empty() const { return words_.empty(); }
  // The words joined by one blank.
  const std::string& Whole() const { return whole_; }
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::string whole_;
  std::vector<std::string> words_;
};

// A unit's text in every spelling it may be typed in: µ also as "micro", and
// ° also left out, so that "C" finds Celsius (°C) as "degC" does.
class SearchKey {
 public:
  explicit SearchKey(std::string_view programText);

  // The fewest single-character edits that turn what was typed into the
  // name or a symbol of this text, or one more than those into one of its
  // words: how close a mistyped name is.
  int Distance(const SearchQuery& query) const;

 private:
  // A part of a form's text, by position (a view would dangle when the
  // form's string moves).
  struct Part {
    std::size_t at;
    std::size_t size;
  };
  struct Form {
    std::string text;
    std::string name;           // the text outside parentheses
    std::vector<Part> symbols;  // each group in parentheses
    std::string_view View(Part part) const {
      return std::string_view(text).substr(part.at, part.size);
    }
  };
  static Form MakeForm(std::string text);

  std::vector<Form> forms_;
};

}  // namespace kalvor::engine
