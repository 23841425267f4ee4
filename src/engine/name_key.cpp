#include "engine/name_key.h"

#include <algorithm>

namespace kalvor::engine {
namespace {

constexpr unsigned char kDegree = 0xF8;  // °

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
        return whole ? w == word : w.starts_with(word);
      });
    };
    if (!begins(words, typed[i]) && !begins(rawWords, typedRaw[i])) return false;
  }
  return true;
}

// A better match: a better level, then an earlier alias, then the whole text.
bool Better(const NameMatch& a, const NameMatch& b) {
  if (a.level != b.level) return a.level < b.level;
  if (a.alias != b.alias) return a.alias < b.alias;
  return a.full && !b.full;
}

std::size_t Groups(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '('));
}

}  // namespace

TypedName::TypedName(std::string_view programText, std::span<const WordSpelling> spellings)
    : text_(programText),
      exact_(CompactForm(programText)),
      folded_(FoldedForm(exact_)),
      canonical_(CanonicalWords(programText, spellings)),
      canonicalWhole_(Joined(canonical_)),
      raw_(RawWords(programText)) {}

bool TypedName::NamesClass(std::string_view classText) const {
  const std::vector<std::string> classWords = RawWords(classText);
  return std::any_of(raw_.begin(), raw_.end(), [&](const std::string& word) {
    return std::find(classWords.begin(), classWords.end(), word) != classWords.end();
  });
}

std::optional<TypedName> TypedName::Without(std::string_view classText,
                                            std::span<const WordSpelling> spellings) const {
  const std::vector<std::string> classWords = RawWords(classText);
  std::string rest;
  bool taken = false;
  std::string_view words = text_;
  while (!words.empty()) {
    const std::size_t blank = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, blank);
    words.remove_prefix(std::min(words.size(), blank + 1));
    if (word.empty()) continue;
    const std::vector<std::string> raw = RawWords(word);
    if (raw.size() == 1 && std::find(classWords.begin(), classWords.end(), raw.front()) !=
                               classWords.end()) {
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
  AddForm(nameView, kNoAlias, groups.empty(), false);
  if (!wholeWordsOnly) {
    for (const std::string_view group : groups) {
      for (const std::string_view part : Parts(group)) {
        if (IsSymbol(part)) AddForm(part, kNoAlias, false, true);
      }
    }
  }
  if (!groups.empty()) AddForm(programText, kNoAlias, true, false);
  names_.push_back({Joined(CanonicalWords(nameView, spellings)), kNoAlias, groups.empty()});
  if (!groups.empty()) names_.push_back({Joined(words_), kNoAlias, true});
}

void NameKey::AddForm(std::string_view programText, int alias, bool full, bool /*symbol*/) {
  const bool degree = programText.find(static_cast<char>(kDegree)) != std::string_view::npos;
  for (const bool dropDegree : {false, true}) {
    if (dropDegree && !degree) break;
    Form form;
    form.exact = CompactForm(programText, dropDegree);
    if (form.exact.empty()) continue;
    form.folded = FoldedForm(form.exact);
    form.alias = alias;
    form.full = full;
    forms_.push_back(std::move(form));
  }
}

void NameKey::AddAlias(std::string_view alias, int place,
                       std::span<const WordSpelling> spellings) {
  AddForm(alias, place, false, false);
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
  for (const Form& form : forms_) symbols.push_back(form.exact);
  return symbols;
}

std::optional<NameMatch> NameKey::Match(const TypedName& typed) const {
  if (typed.Empty()) return NameMatch{};
  std::optional<NameMatch> best;
  const auto consider = [&best](NameMatch match) {
    if (!best || Better(match, *best)) best = match;
  };
  bool demotedHit = false;
  for (const Form& form : forms_) {
    if (form.exact == typed.exact_ || form.folded == typed.folded_) {
      if (form.demoted) {
        demotedHit = true;
        continue;
      }
      const NameLevel level = form.exact == typed.exact_ ? NameLevel::kExact : NameLevel::kFolded;
      consider({level, form.alias, form.full, true});
    }
  }
  for (const Words& name : names_) {
    if (!name.joined.empty() && name.joined == typed.canonicalWhole_) {
      consider({NameLevel::kFolded, name.alias, name.full, true});
    }
  }
  if (best) return best;
  const bool beginning = rawWhole_.starts_with(typed.RawWhole());
  if (demotedHit ||
      AllWordsIn(typed.canonical_, typed.raw_, words_, rawWords_, wholeWordsOnly_)) {
    return NameMatch{NameLevel::kWords, kNoAlias, false, beginning};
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
  if (left.size() < 2) return left;
  const void* list = contenders[left.front()].list;
  if (!std::all_of(left.begin(), left.end(),
                   [&](std::size_t i) { return contenders[i].list == list; })) {
    return left;
  }
  narrow([](const Contender& c) { return c.mark == Mark::kSi; });
  narrow([](const Contender& c) { return c.preferred; });
  std::size_t fewest = Groups(contenders[left.front()].text);
  for (const std::size_t i : left) fewest = std::min(fewest, Groups(contenders[i].text));
  narrow([fewest](const Contender& c) { return Groups(c.text) == fewest; });
  return left;
}

}  // namespace kalvor::engine
