// The forms in which a typed name and a unit's text are compared. Both are
// program text; each is brought to the same forms, so that what people type
// (kWh, N m, ft lbf, meters, sq ft, U.S. as us) meets the catalogue's
// spelling (kW∙h, N∙m, ft∙lbf, metre, square feet, U.S.). Pure.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor::engine {

// A word as a unit text spells it, and as the resolver reads it: the texts'
// misspellings and the words people use for others (sq for square).
struct WordSpelling {
  std::string_view written;    // small letters
  std::string_view canonical;  // small letters
};

// The name or symbol without what may separate its parts: blanks, the dots
// of a product (∙ · . *), hyphens and carets; superscripts as digits, µ as
// u, Ω as ohm, and ° as "deg" or, with `dropDegree`, left out. Capitals are
// kept.
std::string CompactForm(std::string_view programText, bool dropDegree = false);

// A product of symbols with its factors in one order, capitals folded:
// lbf∙ft and ft lbf are both "ft.lbf". Empty for a text with a quotient or
// with fewer than two factors.
std::string ProductForm(std::string_view programText);

// Whether two texts say the same with a slash for per: a from-list's
// "gallon (U.S. liquid)/minute (gal/min)" and a to-list's "gallon (U.S.
// liquid) per minute (gal/min)" are one unit, written two ways.
bool SameWording(std::string_view a, std::string_view b);

// A compact form with its capitals folded and the common short forms of a
// symbol's letters made one (lbs as lb, hr as h, sec as s).
std::string FoldedForm(std::string_view compact);

// The words of a text, each in small letters without dots or apostrophes,
// its plural made singular, -er written -re (meter, liter), and the spellings
// of `spellings` applied. Words are split at every character that is not a
// letter or digit.
std::vector<std::string> CanonicalWords(std::string_view programText,
                                        std::span<const WordSpelling> spellings);

// The words of a text as typed, in small letters: for a word begun but not
// finished, and for a part inside a word.
std::vector<std::string> RawWords(std::string_view programText);

// A text in small letters with its separators, dots and apostrophes left
// out, µ as u, Ω as ohm and ° as deg, then the same with ° left out, and
// the same with its symbols' letters folded, each on a line of its own: a form in which every
// compact or folded form of a part of the text is found as a part, for a quick test before the
// text's forms are made.
void SearchableForm(std::string_view programText, std::string& out);

// The name and each symbol part of a text compacted in small letters, each
// between two bars: |metre|m|. With ° also left out, and with the symbols'
// letters folded, on further lines: every compact or folded form of a name
// or symbol of the text is found in it between bars.
void BarredForm(std::string_view programText, std::string& out);

// The words of a text as typed (RawWords), each after a blank and the last
// followed by one.
void WordLine(std::string_view programText, std::string& out);

// Words joined by one blank.
std::string Joined(std::span<const std::string> words);

}  // namespace kalvor::engine
