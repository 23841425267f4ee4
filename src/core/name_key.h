// How well a typed name matches one unit's text, by levels, and which of
// several equal matches is the unit meant. Pure: Find's ranking and the
// command line's FROM and TO both come from here.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/name_forms.h"
#include "core/unit.h"

namespace kalvor::engine {

// The levels of a match, best first.
enum class NameLevel : std::uint8_t {
  kExact,   // the whole name, an alias or a symbol, capitals as typed
  kFolded,  // the same with capitals folded, plurals and spellings made one
  kWords,   // every typed word begins a word of the text (whole words for a material)
  kInside,  // every typed word is somewhere inside the text: Find lists these, last
};

inline constexpr int kNoAlias = std::numeric_limits<int>::max();

struct NameMatch {
  NameLevel level = NameLevel::kInside;
  int alias = kNoAlias;    // the place in the alias table of the alias that named it
  bool full = false;       // the unit's whole text was typed
  bool beginning = false;  // the text begins with what was typed
  bool covers = false;     // each word of the unit's name was typed (gallon in "US gallon")
  int untyped = 0;         // where it covers: words of the text that were not typed
};

// What was typed (program text) in the forms it is compared in.
class TypedName {
 public:
  TypedName(std::string_view programText, std::span<const WordSpelling> spellings);

  bool Empty() const { return raw_.empty() && exact_.empty(); }
  // What is left once the words of `classText` are taken out, when some
  // typed word is a whole word of it and some other word is left.
  std::optional<TypedName> Without(std::string_view classText,
                                   std::span<const WordSpelling> spellings) const;
  // The typed words joined by one blank, in small letters.
  const std::string& RawWhole() const { return rawWhole_; }
  // The forms a key compares at the exact and folded levels (NameKey::ExactForms).
  std::vector<std::string_view> ExactForms() const;

 private:
  friend class NameKey;
  friend class TypedProbe;
  std::string text_;
  std::string exact_;
  std::string folded_;
  std::string product_;
  std::vector<std::string> canonical_;
  std::string canonicalWhole_;
  std::vector<std::string> raw_;
  std::string rawWhole_;
};

// A quick test of a text, before its forms are made, that every text which
// may match what was typed passes: its compact form a part of the text's
// searchable form (core/name_forms.h), or each typed word that is
// no class's word, in one of the spellings it may stand for, a part of it.
//
// With `wholeNames`, the test is for the exact and folded levels alone, and
// stronger: the compact form a whole name or symbol, or each word a whole
// word (or its plural).
class TypedProbe {
 public:
  TypedProbe(const TypedName& typed, std::span<const std::string_view> classTexts,
             std::span<const WordSpelling> spellings, bool wholeNames);
  // `programText` is the text of a unit or a material.
  bool MayMatch(std::string_view programText) const;

 private:
  // Whether a text holds a character that what was typed must begin with:
  // the first test, before any form of the text is made.
  bool MayBegin(std::string_view programText) const;

  mutable std::string searchable_;    // reused, text after text
  std::array<bool, 256> firsts_{};    // the characters, small letters, digits and signs
  std::vector<std::uint16_t> pairs_;  // the first two characters, side by side; empty: any
  bool all_;
  bool wholeNames_;
  std::string compact_;
  std::string barred_;  // the compact form between bars
  // For each typed word that is no class's word, the spellings it may
  // stand for in a text, each after a blank.
  std::vector<std::vector<std::string>> words_;
  // The same spellings as the searchable form writes them (µ as u, ° as
  // deg), for the test at the poorer levels.
  std::vector<std::vector<std::string>> searchWords_;
  // The factors of a typed product (kW.h), which a text may hold in any
  // order.
  std::vector<std::string> factors_;
};

// A unit's text, or a material's name, in the forms it is compared in.
class NameKey {
 public:
  // A material matches by its whole name or by whole words only.
  NameKey(std::string_view programText, bool wholeWordsOnly,
          std::span<const WordSpelling> spellings);

  // A name the text lacks (program text), by its place in the alias table.
  void AddAlias(std::string_view alias, int place, std::span<const WordSpelling> spellings);
  // A symbol in the text that belongs to another unit: it still finds this
  // one, as a word does, but is never an exact match.
  void DemoteSymbol(std::string_view symbol);

  std::optional<NameMatch> Match(const TypedName& typed) const;
  // Whether an alias names it: the default variant of its name.
  bool Named() const;

  // The text's symbols, compacted: for the tests of the alias table.
  std::vector<std::string> Symbols() const;
  // Every form Match compares at the exact and folded levels: a typed name
  // matches at one of them only if one of its own ExactForms is among these.
  std::vector<std::string> ExactForms() const;

 private:
  struct Form {
    std::string exact;
    std::string folded;
    std::string product;  // a product's factors in one order
    int alias = kNoAlias;
    bool full = false;
    bool demoted = false;
    bool symbol = false;  // a symbol of the text, where capitals tell prefixes apart
  };
  void AddForm(std::string_view programText, int alias, bool full, bool symbol = false);

  std::vector<Form> forms_;
  // Canonical words joined: of the name outside parentheses, of the whole
  // text (full), and of each alias.
  struct Words {
    std::string joined;
    int alias = kNoAlias;
    bool full = false;
  };
  std::vector<Words> names_;
  std::vector<std::string> nameWords_;  // canonical, of the name outside parentheses
  std::vector<std::string> words_;      // canonical, of the whole text
  std::vector<std::string> rawWords_;   // as written, small letters
  std::string rawWhole_;
  bool wholeWordsOnly_;
};

// One of several equal matches, as the tie between them is broken.
struct Contender {
  const void* list;  // the list it stands in
  std::string_view text;
  Mark mark;
  bool preferred;  // the default variant of its name in its list
  NameMatch match;
};

// The contenders left once the tie is broken, by index, in their order: the
// ones named by the alias earliest in the table; then those whose whole
// text was typed; then those whose name's words were all typed; then those
// with the fewest words besides the typed ones; then, all in one list, its SI unit, its default
// variant, the one with the fewest groups in parentheses. More than one left means the name is
// ambiguous.
std::vector<std::size_t> BreakTie(std::span<const Contender> contenders);

}  // namespace kalvor::engine
