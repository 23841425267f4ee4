#include "core/name_forms.h"

#include <algorithm>

#include "core/charset.h"

namespace kalvor::engine {
namespace {

using ui::kBullet;
using ui::kDegree;
using ui::KeyboardSpelling;
using ui::kMicro;
using ui::kMiddleDot;
using ui::kNoBreakSpace;
using ui::kOhm;

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The short forms of a symbol's letters that mean one thing.
std::string_view FoldedRun(std::string_view run) {
  struct Same {
    std::string_view written;
    std::string_view as;
  };
  static constexpr Same kSame[] = {{"lbs", "lb"}, {"hr", "h"},   {"hrs", "h"},
                                   {"sec", "s"},  {"secs", "s"}, {"mins", "min"}};
  for (const Same& same : kSame) {
    if (run == same.written) return same.as;
  }
  return run;
}

std::string_view Spelled(std::string_view word, std::span<const WordSpelling> spellings) {
  if (word.empty()) return word;
  for (const WordSpelling& spelling : spellings) {
    if (spelling.written.size() == word.size() && spelling.written.front() == word.front() &&
        spelling.written == word) {
      return spelling.canonical;
    }
  }
  return word;
}

// One of a plural: -ies as -y, -es after ch, sh, x, z and ss, else -s; not
// from words of three letters or fewer (ms, gas) nor from -ss, -us, -is
// (gauss, Celsius).
std::string Singular(std::string word) {
  const auto ends = [&word](std::string_view end) { return word.ends_with(end); };
  if (word.size() < 4 || !ends("s")) return word;
  if (ends("ss") || ends("us") || ends("is")) return word;
  if (ends("ies")) return word.substr(0, word.size() - 3) + "y";
  if (ends("ches") || ends("shes") || ends("xes") || ends("zes") || ends("sses")) {
    return word.substr(0, word.size() - 2);
  }
  return word.substr(0, word.size() - 1);
}

std::string Canonical(std::string word, std::span<const WordSpelling> spellings) {
  word = std::string(Spelled(word, spellings));
  word = Singular(std::move(word));
  word = std::string(Spelled(word, spellings));
  // calorie and calories, henry and henries: one form.
  if (word.size() >= 4 && word.ends_with("ie")) word.replace(word.size() - 2, 2, "y");
  // meter and metre, liter and litre, fiber and fibre: the -re form.
  if (word.size() >= 5 && (word.ends_with("ter") || word.ends_with("ber"))) {
    std::swap(word[word.size() - 2], word[word.size() - 1]);
  }
  return word;
}

// Walks a text's words as the program spells their letters: small letters,
// superscripts as digits, µ as u, Ω as ohm, ° left out; dots and apostrophes
// inside a word dropped (U.S. is us). `spelt` takes each piece of a word,
// `between` each other byte.
template <typename Spelt, typename Between>
void WalkWords(std::string_view text, Spelt spelt, Between between) {
  for (const char byte : text) {
    const auto b = static_cast<unsigned char>(byte);
    if (b == kMicro || b == kOhm) {
      spelt(KeyboardSpelling(b));
    } else if (b == kDegree || b == '.' || b == '\'' || b < 0x20) {
      continue;
    } else if (const char c = ui::AsciiOf(b); IsLetter(c) || IsDigit(c)) {
      const char small = Lower(c);
      spelt(std::string_view(&small, 1));
    } else {
      between();
    }
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto end = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  WalkWords(
      text, [&word](std::string_view piece) { word.append(piece); }, end);
  end();
  return words;
}

// Appends a byte of program text as a compact form writes it: nothing for
// a separator or a mark.
void PutCompact(std::string& out, unsigned char b, bool dropDegree, bool lower) {
  if (b < 0x20) return;  // the marks of a list item
  switch (b) {
    case ' ':
    case '\t':
    case '.':
    case '*':
    case '-':
    case '_':
    case '^':
    case '(':
    case ')':
    case '[':
    case ']':
    case kBullet:
    case kMiddleDot:
    case kNoBreakSpace:
      return;
    case kMicro:
    case kOhm:
      out.append(KeyboardSpelling(b));
      return;
    case kDegree:
      if (!dropDegree) out.append(KeyboardSpelling(b));
      return;
    default:
      break;
  }
  const char c = ui::AsciiOf(b);
  if (c != '-') out.push_back(lower ? Lower(c) : c);  // the superscript minus, as a typed one
}

// Whether a run of letters of the text folds (lbs, hr).
bool HasFoldingRun(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsLetter(text[i])) ++i;
    if (i - start <= 4) {
      char lower[4];
      for (std::size_t k = start; k < i; ++k) lower[k - start] = Lower(text[k]);
      const std::string_view run(lower, i - start);
      if (FoldedRun(run) != run) return true;
    }
  }
  return false;
}

}  // namespace

std::string CompactForm(std::string_view programText, bool dropDegree) {
  std::string out;
  out.reserve(programText.size() + 4);
  for (const char byte : programText) {
    PutCompact(out, static_cast<unsigned char>(byte), dropDegree, false);
  }
  return out;
}

bool SameWording(std::string_view a, std::string_view b) {
  constexpr std::string_view kPer = " per ";
  while (!a.empty() && !b.empty()) {
    const bool aPer = a.starts_with(kPer);
    const bool bPer = b.starts_with(kPer);
    if ((aPer || a.front() == '/') && (bPer || b.front() == '/')) {
      a.remove_prefix(aPer ? kPer.size() : 1);
      b.remove_prefix(bPer ? kPer.size() : 1);
      continue;
    }
    if (a.front() != b.front()) return false;
    a.remove_prefix(1);
    b.remove_prefix(1);
  }
  return a.empty() && b.empty();
}

std::string ProductForm(std::string_view programText) {
  if (programText.find('/') != std::string_view::npos) return {};
  std::vector<std::string> factors(1);
  for (const char byte : programText) {
    const auto b = static_cast<unsigned char>(byte);
    if (b == ' ' || b == '.' || b == '*' || b == '-' || b == kBullet || b == kMiddleDot) {
      if (!factors.back().empty()) factors.emplace_back();
      continue;
    }
    PutCompact(factors.back(), b, false, true);
  }
  if (factors.back().empty()) factors.pop_back();
  if (factors.size() < 2) return {};
  for (std::string& factor : factors) factor = std::string(FoldedRun(factor));
  std::sort(factors.begin(), factors.end());
  std::string product;
  for (const std::string& factor : factors) {
    if (!product.empty()) product.push_back('.');
    product.append(factor);
  }
  return product;
}

std::string FoldedForm(std::string_view compact) {
  std::string out;
  out.reserve(compact.size());
  std::size_t i = 0;
  while (i < compact.size()) {
    if (!IsLetter(compact[i])) {
      out.push_back(compact[i++]);
      continue;
    }
    std::string run;
    while (i < compact.size() && IsLetter(compact[i])) run.push_back(Lower(compact[i++]));
    out.append(FoldedRun(run));
  }
  return out;
}

std::vector<std::string> CanonicalWords(std::string_view programText,
                                        std::span<const WordSpelling> spellings) {
  std::vector<std::string> words = Words(programText);
  for (std::string& word : words) word = Canonical(std::move(word), spellings);
  return words;
}

std::vector<std::string> RawWords(std::string_view programText) {
  return Words(programText);
}

void SearchableForm(std::string_view programText, std::string& out) {
  out.clear();
  for (const char byte : programText) {
    if (byte != '\'') PutCompact(out, static_cast<unsigned char>(byte), false, true);
  }
  // The words of a text leave ° out (°C is also C).
  if (programText.find(static_cast<char>(kDegree)) != std::string_view::npos) {
    out.push_back('\n');
    for (const char byte : programText) {
      if (byte != '\'') PutCompact(out, static_cast<unsigned char>(byte), true, true);
    }
  }
  if (!HasFoldingRun(programText)) return;
  out.push_back('\n');
  for (const char byte : FoldedForm(programText)) {
    if (byte != '\'') PutCompact(out, static_cast<unsigned char>(byte), false, true);
  }
}

void BarredForm(std::string_view programText, std::string& out) {
  out.clear();
  // A bar where a name or symbol ends: at each parenthesis, and at ", " and
  // " or " inside them.
  const auto line = [&out](std::string_view text, bool dropDegree) {
    if (!out.empty()) out.push_back('\n');
    out.push_back('|');
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '(' || c == ')') {
        depth += c == '(' ? 1 : -1;
        out.push_back('|');
      } else if (depth > 0 && c == ',') {
        out.push_back('|');
      } else if (depth > 0 && c == ' ' && text.substr(i).starts_with(" or ")) {
        out.push_back('|');
        i += 3;
      } else {
        PutCompact(out, static_cast<unsigned char>(c), dropDegree, true);
      }
    }
    out.push_back('|');
  };
  line(programText, false);
  if (programText.find(static_cast<char>(kDegree)) != std::string_view::npos) {
    line(programText, true);
  }
  if (HasFoldingRun(programText)) line(FoldedForm(programText), false);
}

void WordLine(std::string_view programText, std::string& out) {
  out.assign(1, ' ');
  const auto blank = [&out] {
    if (out.back() != ' ') out.push_back(' ');
  };
  WalkWords(
      programText, [&out](std::string_view piece) { out.append(piece); }, blank);
  blank();
}

std::string Joined(std::span<const std::string> words) {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined.push_back(' ');
    joined.append(word);
  }
  return joined;
}

}  // namespace kalvor::engine
