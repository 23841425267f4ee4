#include "core/name_key.h"

#include <algorithm>

#include "core/charset.h"

namespace kalvor::engine {
namespace {

using ui::kDegree;
using ui::kMicro;
using ui::kOhm;

bool IsLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpperLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Whether a part of a group in parentheses is a symbol, such as (mi), (lb/in²)
// or (kW∙h), rather than a qualifier, such as (steel), (U.K.), (mean solar),
// (1000 lbf) or (International).
bool IsSymbol(std::string_view part) {
  if (part.empty()) return false;
  const char first = part.front();
  if ((first >= '0' && first <= '9') || first == '=') return false;
  if (part.find_first_of(" .',") != std::string_view::npos) return false;
  const bool lower = std::all_of(part.begin(), part.end(), IsLowerLetter);
  if (lower) return part.size() <= 3;
  const bool capitalised = IsUpperLetter(first) && part.size() >= 4 &&
                           std::all_of(part.begin() + 1, part.end(), IsLowerLetter);
  return !capitalised;
}

// The parts of a group: (ppm, wt/vol) and (rpd or r/day) hold two.
std::vector<std::string_view> Parts(std::string_view group) {
  std::vector<std::string_view> parts;
  while (!group.empty()) {
    std::size_t cut = group.find(", ");
    std::size_t skip = 2;
    const std::size_t orAt = group.find(" or ");
    if (orAt < cut) {
      cut = orAt;
      skip = 4;
    }
    parts.push_back(Trimmed(group.substr(0, cut)));
    group = cut == std::string_view::npos ? std::string_view() : group.substr(cut + skip);
  }
  return parts;
}

// Whether `words` are each a word of the text: whole, or begun, as typed or
// in their canonical forms.
bool AllWordsIn(const std::vector<std::string>& typed, const std::vector<std::string>& typedRaw,
                const std::vector<std::string>& words, const std::vector<std::string>& rawWords,
                bool whole) {
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto begins = [&](const std::vector<std::string>& in, const std::string& word) {
      return std::any_of(in.begin(), in.end(), [&](const std::string& w) {
        // The first letters first: most words differ there.
        if (w.empty() || word.empty() || w.front() != word.front()) return word.empty();
        return whole ? w == word : w.starts_with(word);
      });
    };
    if (!begins(words, typed[i]) && !begins(rawWords, typedRaw[i])) return false;
  }
  return true;
}

// Whether `word` (small letters) is a whole word of a class's text, capitals
// aside.
bool IsWordOf(std::string_view word, std::string_view classText) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  std::size_t at = 0;
  while (at < classText.size()) {
    while (at < classText.size() && !letter(classText[at])) ++at;
    std::size_t end = at;
    while (end < classText.size() && letter(classText[end])) ++end;
    if (end - at == word.size() &&
        std::equal(word.begin(), word.end(), classText.begin() + static_cast<std::ptrdiff_t>(at),
                   [](char w, char c) {
                     return w == ((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
                   })) {
      return true;
    }
    at = end;
  }
  return false;
}

// A better match: a better level, then an earlier alias, then the whole text.
// Whether a symbol and what was typed may differ in the capital of a prefix
// m, at its start or after a slash: milli (mL) and mega (ML) are different
// units, whether or not both are listed. What was typed in capitals alone
// says little of them: from three letters on (MPH, KWH) nothing, and in one
// or two (MG, MM) its M may be a locked capital, so only an exact symbol is
// taken for it.
bool PrefixesDiffer(std::string_view symbol, std::string_view typed) {
  if (symbol.size() != typed.size() || symbol == typed) return false;
  int letters = 0;
  bool small = false;
  for (const char c : typed) {
    if (c >= 'a' && c <= 'z') small = true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) ++letters;
  }
  if (!small && letters >= 3) return false;
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    if (i > 0 && symbol[i - 1] != '/') continue;
    const bool prefix = symbol[i] == 'm' || symbol[i] == 'M';
    if (prefix && typed[i] != symbol[i] && (typed[i] == 'm' || typed[i] == 'M')) return true;
    if (prefix && !small && typed[i] == 'M') return true;
  }
  return false;
}

bool Better(const NameMatch& a, const NameMatch& b) {
  if (a.level != b.level) return a.level < b.level;
  if (a.alias != b.alias) return a.alias < b.alias;
  return a.full && !b.full;
}

// A text with its U.K. and U.S. qualifiers taken out: twins that differ
// only in whose measure they are say the same without them (SameWording).
std::string WithoutUkOrUs(std::string_view text) {
  constexpr std::string_view kQualifiers[] = {"U.K. liquid", "U.S. liquid", "U.K.", "U.S."};
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto* qualifier =
        std::find_if(std::begin(kQualifiers), std::end(kQualifiers),
                     [text](std::string_view q) { return text.starts_with(q); });
    if (qualifier != std::end(kQualifiers)) {
      out.push_back('*');
      text.remove_prefix(qualifier->size());
    } else {
      out.push_back(text.front());
      text.remove_prefix(1);
    }
  }
  return out;
}

std::size_t Groups(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '('));
}

}  // namespace

TypedName::TypedName(std::string_view programText, std::span<const WordSpelling> spellings)
    : text_(programText),
      exact_(CompactForm(programText)),
      folded_(FoldedForm(exact_)),
      product_(ProductForm(programText)),
      canonical_(CanonicalWords(programText, spellings)),
      canonicalWhole_(Joined(canonical_)),
      raw_(RawWords(programText)),
      rawWhole_(Joined(raw_)) {}

std::vector<std::string_view> TypedName::ExactForms() const {
  std::vector<std::string_view> forms;
  for (const std::string* form : {&exact_, &folded_, &product_, &canonicalWhole_}) {
    if (!form->empty()) forms.emplace_back(*form);
  }
  return forms;
}

std::optional<TypedName> TypedName::Without(std::string_view classText,
                                            std::span<const WordSpelling> spellings) const {
  if (std::none_of(raw_.begin(), raw_.end(),
                   [classText](const std::string& word) { return IsWordOf(word, classText); })) {
    return std::nullopt;
  }
  const std::vector<std::string> classWords = RawWords(classText);
  std::string rest;
  bool taken = false;
  std::string_view words = text_;
  while (!words.empty()) {
    const std::size_t blank = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, blank);
    words.remove_prefix(std::min(words.size(), blank + 1));
    if (word.empty()) continue;
    // A class's word as a word of its own, not inside a group such as
    // "(U.K., capacity)".
    const std::vector<std::string> raw = RawWords(word);
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (plain && raw.size() == 1 &&
        std::find(classWords.begin(), classWords.end(), raw.front()) != classWords.end()) {
      taken = true;
      continue;
    }
    if (!rest.empty()) rest.push_back(' ');
    rest.append(word);
  }
  if (!taken) return std::nullopt;
  TypedName without(rest, spellings);
  if (without.Empty()) return std::nullopt;
  return without;
}

TypedProbe::TypedProbe(const TypedName& typed, std::span<const std::string_view> classTexts,
                       std::span<const WordSpelling> spellings, bool wholeNames)
    : all_(typed.Empty()), wholeNames_(wholeNames), compact_(typed.folded_) {
  std::erase(compact_, '\'');
  barred_ = "|" + compact_ + "|";
  for (std::size_t i = 0; i < typed.raw_.size(); ++i) {
    const std::string& raw = typed.raw_[i];
    if (std::any_of(classTexts.begin(), classTexts.end(),
                    [&raw](std::string_view classText) { return IsWordOf(raw, classText); })) {
      continue;
    }
    const std::string& canonical = typed.canonical_[i];
    std::vector<std::string> forms = {raw, canonical};
    // The -re of a canonical word may be an -er in the text, its -y an -ie.
    if (canonical.size() >= 5 && (canonical.ends_with("tre") || canonical.ends_with("bre"))) {
      std::string er = canonical;
      std::swap(er[er.size() - 2], er[er.size() - 1]);
      forms.push_back(std::move(er));
    }
    if (canonical.ends_with("y")) forms.push_back(canonical.substr(0, canonical.size() - 1) + "ie");
    // The words the texts may spell it with (the table's own spellings are
    // canonical).
    for (const WordSpelling& spelling : spellings) {
      if (spelling.canonical == canonical) forms.emplace_back(spelling.written);
    }
    // Each after a blank: a word's start in a line of words.
    std::vector<std::string> searchForms;
    for (std::string& form : forms) {
      std::erase(form, ' ');
      std::string searchable;
      SearchableForm(form, searchable);
      searchForms.push_back(searchable.substr(0, searchable.find('\n')));
      form.insert(form.begin(), ' ');
    }
    words_.push_back(std::move(forms));
    searchWords_.push_back(std::move(searchForms));
  }
  // Every match begins, in the text, with the compact form's first character
  // or with the first character of a form of the first typed word that is
  // no class's word; with none such, any text may match.
  if (all_ || words_.empty()) {
    firsts_.fill(true);
    return;
  }
  const auto first = [this](char c) { firsts_[static_cast<unsigned char>(c)] = true; };
  if (!compact_.empty()) first(compact_.front());
  for (const std::string& form : words_.front()) {
    if (form.size() > 1) first(form[1]);
  }
  // A product's factors may come in any order: each may begin the match.
  for (std::size_t from = 0; from < typed.product_.size();) {
    const std::size_t dot = std::min(typed.product_.find('.', from), typed.product_.size());
    factors_.push_back(typed.product_.substr(from, dot - from));
    if (!factors_.back().empty()) first(factors_.back().front());
    from = dot + 1;
  }
  // And with their first two characters side by side, where each has two
  // (a product's factors may come in another order: not for one).
  const auto pair = [](char a, char b) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(a) << 8) |
                                      static_cast<unsigned char>(b));
  };
  std::vector<std::uint16_t> pairs;
  if (compact_.size() < 2 || !typed.product_.empty()) return;
  pairs.push_back(pair(compact_[0], compact_[1]));
  for (const std::string& form : words_.front()) {
    if (form.size() < 3) return;
    pairs.push_back(pair(form[1], form[2]));
  }
  pairs_ = std::move(pairs);
}

// Each byte of program text as the character a form of it may begin with:
// small letters, superscripts as digits, µ as u, Ω as o (ohm), ° as d (deg).
constexpr std::array<unsigned char, 256> kBeginsAs = [] {
  std::array<unsigned char, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const std::string_view typed = ui::KeyboardSpelling(byte);
    char c = typed.empty() ? ui::AsciiOf(byte) : typed.front();
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    table[b] = static_cast<unsigned char>(c);
  }
  return table;
}();

// Whether a byte stands between the parts of a name, as a compact form
// leaves it out.
constexpr std::array<bool, 256> kBetween = [] {
  std::array<bool, 256> table{};
  for (std::size_t b = 0; b < 0x20; ++b) table[b] = true;
  for (const char c : std::string_view(" \t.*-_^()[]'"))
    table[static_cast<unsigned char>(c)] = true;
  for (const std::size_t b : {0xF9u, 0xFAu, 0xFFu}) table[b] = true;  // ∙ · no-break space
  return table;
}();

bool TypedProbe::MayBegin(std::string_view programText) const {
  // For the whole names and words, at the start of a word of the text (after
  // µ, Ω or ° too: °C is also C).
  const auto inWord = [](unsigned char b) {
    const unsigned char c = kBeginsAs[b];
    return b != kMicro && b != kOhm && b != kDegree &&
           ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
  };
  bool begins = false;
  unsigned char before = ' ';
  for (const char byte : programText) {
    const auto b = static_cast<unsigned char>(byte);
    if (firsts_[kBeginsAs[b]] && (!wholeNames_ || !inWord(before))) {
      begins = true;
      break;
    }
    before = b;
  }
  if (!begins) return false;
  if (pairs_.empty()) return true;
  unsigned char previous = 0;
  for (const char byte : programText) {
    const auto b = static_cast<unsigned char>(byte);
    // µ, Ω and ° stand for more than one character.
    if (b == kMicro || b == kOhm || b == kDegree) return true;
    if (kBetween[b]) continue;
    const unsigned char c = kBeginsAs[b];
    const auto pair = static_cast<std::uint16_t>((previous << 8) | c);
    if (std::find(pairs_.begin(), pairs_.end(), pair) != pairs_.end()) return true;
    previous = c;
  }
  return false;
}

bool TypedProbe::MayMatch(std::string_view programText) const {
  if (all_) return true;
  if (!MayBegin(programText)) return false;
  if (!factors_.empty()) {
    SearchableForm(programText, searchable_);
    const std::string_view searchable = searchable_;
    if (std::all_of(factors_.begin(), factors_.end(), [searchable](const std::string& factor) {
          return searchable.find(factor) != std::string_view::npos;
        })) {
      return true;
    }
  }
  if (wholeNames_) {
    BarredForm(programText, searchable_);
    if (searchable_.find(barred_) != std::string::npos) return true;
    WordLine(programText, searchable_);
    const std::string_view line = searchable_;
    return std::all_of(words_.begin(), words_.end(), [line](const std::vector<std::string>& forms) {
      return std::any_of(forms.begin(), forms.end(), [line](const std::string& start) {
        for (auto at = line.find(start); at != std::string_view::npos;
             at = line.find(start, at + 1)) {
          const std::string_view rest = line.substr(at + start.size());
          if (rest.starts_with(" ") || rest.starts_with("s ") || rest.starts_with("es ")) {
            return true;
          }
        }
        return false;
      });
    });
  }
  SearchableForm(programText, searchable_);
  const std::string_view searchable = searchable_;
  if (searchable.find(compact_) != std::string_view::npos) return true;
  return std::all_of(searchWords_.begin(), searchWords_.end(),
                     [searchable](const std::vector<std::string>& forms) {
                       return std::any_of(forms.begin(), forms.end(),
                                          [searchable](const std::string& word) {
                                            return searchable.find(word) != std::string_view::npos;
                                          });
                     });
}

NameKey::NameKey(std::string_view programText, bool wholeWordsOnly,
                 std::span<const WordSpelling> spellings)
    : words_(CanonicalWords(programText, spellings)),
      rawWords_(RawWords(programText)),
      rawWhole_(Joined(rawWords_)),
      wholeWordsOnly_(wholeWordsOnly) {
  std::string name;
  std::vector<std::string_view> groups;
  int depth = 0;
  std::size_t open = 0;
  for (std::size_t i = 0; i < programText.size(); ++i) {
    const char c = programText[i];
    if (c == '(') {
      if (depth++ == 0) open = i + 1;
    } else if (c == ')' && depth > 0) {
      if (--depth == 0) groups.push_back(Trimmed(programText.substr(open, i - open)));
    } else if (depth == 0) {
      if (c != ' ' || (!name.empty() && name.back() != ' ')) name.push_back(c);
    }
  }
  const std::string_view nameView = Trimmed(name);
  AddForm(nameView, kNoAlias, groups.empty());
  if (!wholeWordsOnly) {
    for (const std::string_view group : groups) {
      for (const std::string_view part : Parts(group)) {
        if (IsSymbol(part)) AddForm(part, kNoAlias, false, true);
      }
    }
  }
  if (!groups.empty()) AddForm(programText, kNoAlias, true);
  nameWords_ = CanonicalWords(nameView, spellings);
  names_.push_back({Joined(nameWords_), kNoAlias, groups.empty()});
  if (!groups.empty()) names_.push_back({Joined(words_), kNoAlias, true});
}

void NameKey::AddForm(std::string_view programText, int alias, bool full, bool symbol) {
  const bool degree = programText.find(static_cast<char>(kDegree)) != std::string_view::npos;
  for (const bool dropDegree : {false, true}) {
    if (dropDegree && !degree) break;
    Form form;
    form.exact = CompactForm(programText, dropDegree);
    if (form.exact.empty()) continue;
    form.folded = FoldedForm(form.exact);
    if (!dropDegree) form.product = ProductForm(programText);
    form.alias = alias;
    form.full = full;
    form.symbol = symbol;
    forms_.push_back(std::move(form));
  }
}

void NameKey::AddAlias(std::string_view alias, int place, std::span<const WordSpelling> spellings) {
  AddForm(alias, place, false);
  names_.push_back({Joined(CanonicalWords(alias, spellings)), place, false});
}

void NameKey::DemoteSymbol(std::string_view symbol) {
  const std::string exact = CompactForm(symbol);
  for (Form& form : forms_) {
    if (form.exact == exact && form.alias == kNoAlias && !form.full) form.demoted = true;
  }
}

bool NameKey::Named() const {
  return std::any_of(forms_.begin(), forms_.end(),
                     [](const Form& form) { return form.alias != kNoAlias; });
}

std::vector<std::string> NameKey::Symbols() const {
  std::vector<std::string> symbols;
  symbols.reserve(forms_.size());
  for (const Form& form : forms_) symbols.push_back(form.exact);
  return symbols;
}

std::vector<std::string> NameKey::ExactForms() const {
  std::vector<std::string> forms;
  for (const Form& form : forms_) {
    for (const std::string* text : {&form.exact, &form.folded, &form.product}) {
      if (!text->empty()) forms.push_back(*text);
    }
  }
  for (const Words& name : names_) {
    if (!name.joined.empty()) forms.push_back(name.joined);
  }
  return forms;
}

std::optional<NameMatch> NameKey::Match(const TypedName& typed) const {
  if (typed.Empty()) return NameMatch{};
  std::optional<NameMatch> best;
  const auto consider = [&best](NameMatch match) {
    if (!best || Better(match, *best)) best = match;
  };
  bool demotedHit = false;
  bool prefixClash = false;
  for (const Form& form : forms_) {
    if (form.exact == typed.exact_ || form.folded == typed.folded_) {
      if (form.demoted) {
        demotedHit = true;
        continue;
      }
      if (form.symbol && PrefixesDiffer(form.exact, typed.exact_)) {
        prefixClash = true;
        continue;
      }
      const NameLevel level = form.exact == typed.exact_ ? NameLevel::kExact : NameLevel::kFolded;
      consider({level, form.alias, form.full, true});
    }
  }
  for (const Form& form : forms_) {
    if (!form.demoted && !typed.product_.empty() && form.product == typed.product_) {
      consider({NameLevel::kFolded, form.alias, form.full, true});
    }
  }
  for (const Words& name : names_) {
    if (!name.joined.empty() && name.joined == typed.canonicalWhole_) {
      consider({NameLevel::kFolded, name.alias, name.full, true});
    }
  }
  if (best) return best;
  const bool beginning = rawWhole_.starts_with(typed.RawWhole());
  // Milli or mega: a symbol that only capitals tell from what was typed is
  // listed by Find, never taken.
  if (prefixClash) return NameMatch{NameLevel::kInside, kNoAlias, false, beginning};
  if (demotedHit || AllWordsIn(typed.canonical_, typed.raw_, words_, rawWords_, wholeWordsOnly_)) {
    const bool covers =
        !nameWords_.empty() &&
        std::all_of(nameWords_.begin(), nameWords_.end(), [&](const std::string& word) {
          return std::find(typed.canonical_.begin(), typed.canonical_.end(), word) !=
                 typed.canonical_.end();
        });
    std::vector<std::string> untyped;
    for (const std::string& word : words_) {
      if (std::find(typed.canonical_.begin(), typed.canonical_.end(), word) ==
              typed.canonical_.end() &&
          std::find(untyped.begin(), untyped.end(), word) == untyped.end()) {
        untyped.push_back(word);
      }
    }
    // Counted only where the name was typed: a word begun is no measure.
    const int count = covers ? static_cast<int>(untyped.size()) : std::numeric_limits<int>::max();
    return NameMatch{NameLevel::kWords, kNoAlias, false, beginning, covers, count};
  }
  if (wholeWordsOnly_) return std::nullopt;
  for (const std::string& word : typed.raw_) {
    if (rawWhole_.find(word) == std::string::npos) return std::nullopt;
  }
  return NameMatch{NameLevel::kInside, kNoAlias, false, beginning};
}

std::vector<std::size_t> BreakTie(std::span<const Contender> contenders) {
  std::vector<std::size_t> left(contenders.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  // Keeps those that `keep` holds for, when it holds for some.
  const auto narrow = [&](auto keep) {
    if (left.size() < 2) return;
    std::vector<std::size_t> kept;
    for (const std::size_t i : left) {
      if (keep(contenders[i])) kept.push_back(i);
    }
    if (!kept.empty()) left = std::move(kept);
  };
  int alias = kNoAlias;
  for (const std::size_t i : left) alias = std::min(alias, contenders[i].match.alias);
  if (alias != kNoAlias) narrow([alias](const Contender& c) { return c.match.alias == alias; });
  narrow([](const Contender& c) { return c.match.full; });
  narrow([](const Contender& c) { return c.match.covers; });
  int fewest = std::numeric_limits<int>::max();
  for (const std::size_t i : left) fewest = std::min(fewest, contenders[i].match.untyped);
  narrow([fewest](const Contender& c) { return c.match.untyped == fewest; });
  if (left.size() < 2) return left;
  const void* list = contenders[left.front()].list;
  if (!std::all_of(left.begin(), left.end(),
                   [&](std::size_t i) { return contenders[i].list == list; })) {
    return left;
  }
  narrow([](const Contender& c) { return c.mark == Mark::kSi; });
  narrow([](const Contender& c) { return c.preferred; });
  // Twins that differ only as U.K. and U.S. measures, named whole: the U.S.
  // one, as a plain gallon is (gal/min, lbs/gal, peck). A word begun is no
  // name of either.
  const std::string twin = WithoutUkOrUs(contenders[left.front()].text);
  if (std::all_of(left.begin(), left.end(), [&](std::size_t i) {
        return contenders[i].match.level <= NameLevel::kFolded &&
               SameWording(WithoutUkOrUs(contenders[i].text), twin);
      })) {
    narrow([](const Contender& c) { return c.text.find("U.S.") != std::string_view::npos; });
  }
  std::size_t plainest = Groups(contenders[left.front()].text);
  for (const std::size_t i : left) plainest = std::min(plainest, Groups(contenders[i].text));
  narrow([plainest](const Contender& c) { return Groups(c.text) == plainest; });
  return left;
}

}  // namespace kalvor::engine
