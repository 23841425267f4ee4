// The program's own one-byte character set and its conversions.
//
// Every text the program keeps (unit names, messages, frames) is a string of
// bytes in one character set: the PC's code page 437 with twelve of its
// accented letters replaced by superscripts, so that units such as m² or s⁻¹
// can be written:
//
//   0x80 ¹   0x82 ²   0x83 ³   0x85 ⁴   0x86 ⁵   0x87 ⁶
//   0x88 ⁷   0x89 ⁸   0x8A ⁹   0x8B ⁰   0x8C ⁻   0x8D ⁺
//
// Every other byte keeps its code page meaning, including 0xFD, the code
// page's own ². One byte is one screen cell, so widths and centring are byte
// arithmetic.
//
// This header needs no terminal library: the core, the catalogue and the
// tests use it as well as the screen code.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kalvor::ui {

namespace charset_detail {

// clang-format off
// The code page's graphic characters drawn for bytes 0x00..0x1F. Byte 0x00
// has no glyph of its own and is drawn blank. 0x01..0x03 serve as attribute
// marks inside list item texts and are never drawn there; their glyphs only
// show if such a byte is drawn directly.
inline constexpr char32_t kLow[32] = {
    // blank ☺      ☻       ♥       ♦       ♣       ♠       •
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    // ◘    ○       ◙       ♂       ♀       ♪       ♫       ☼
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    // ►    ◄       ↕       ‼       ¶       §       ▬       ↨
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    // ↑    ↓       →       ←       ∟       ↔       ▲       ▼
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
// clang-format on

// clang-format off
// Bytes 0x80..0xFF. 0xF9 is U+2219 BULLET OPERATOR, the dot between units
// in products; 0xFA is the smaller U+00B7 MIDDLE DOT.
inline constexpr char32_t kHigh[128] = {
    // ¹    ü       ²       ³       ä       ⁴       ⁵       ⁶
    0x00B9, 0x00FC, 0x00B2, 0x00B3, 0x00E4, 0x2074, 0x2075, 0x2076,
    // ⁷    ⁸       ⁹       ⁰       ⁻       ⁺       Ä       Å
    0x2077, 0x2078, 0x2079, 0x2070, 0x207B, 0x207A, 0x00C4, 0x00C5,
    // É    æ       Æ       ô       ö       ò       û       ù
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    // ÿ    Ö       Ü       ¢       £       ¥       ₧       ƒ
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    // á    í       ó       ú       ñ       Ñ       ª       º
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    // ¿    ⌐       ¬       ½       ¼       ¡       «       »
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // ░    ▒       ▓       │       ┤       ╡       ╢       ╖
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    // ╕    ╣       ║       ╗       ╝       ╜       ╛       ┐
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    // └    ┴       ┬       ├       ─       ┼       ╞       ╟
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    // ╚    ╔       ╩       ╦       ╠       ═       ╬       ╧
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    // ╨    ╤       ╥       ╙       ╘       ╒       ╓       ╫
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    // ╪    ┘       ┌       █       ▄       ▌       ▐       ▀
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // α    ß       Γ       π       Σ       σ       µ       τ
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    // Φ    Θ       Ω       δ       ∞       φ       ε       ∩
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    // ≡    ±       ≥       ≤       ⌠       ⌡       ÷       ≈
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    // °    ∙       ·       √       ⁿ       ²       ■       no-break space
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

// Printable ASCII stand-ins for bytes 0x00..0x1F and 0x80..0xFF, sixteen to
// a line. '?' is written \? so that no pair of them reads as a trigraph.
inline constexpr char kAsciiLow[] =
    " \?\?\?\?\?\?*\?o\?\?\?\?\?*"  // 0x00
    "><|!\?\?-|^v><+-^v";           // 0x10
inline constexpr char kAsciiHigh[] =
    "1u23a4567890-+AA"     // 0x80 superscripts, ü ä Ä Å
    "EaAooouuyOUcLYPf"     // 0x90
    "aiounNao\?--\?\?!<>"  // 0xA0
    ":%#|++++++|+++++"     // 0xB0 shades, box drawing
    "++++-++++++++=++"     // 0xC0
    "+++++++++++#####"     // 0xD0 box drawing, blocks
    "asGpSsutFTOd\?fen"    // 0xE0 Greek, ∞ ∩
    "=+><||/~o..\?n2# ";  // 0xF0 ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ no-break space
static_assert(sizeof kAsciiLow == 32 + 1 && sizeof kAsciiHigh == 128 + 1);

}  // namespace charset_detail

// The Unicode character drawn for each byte.
inline constexpr std::array<char32_t, 256> kUnicodeOf = [] {
  std::array<char32_t, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b) {
    if (b < 0x20) {
      table[b] = charset_detail::kLow[b];
    } else if (b < 0x7F) {
      table[b] = static_cast<char32_t>(b);
    } else if (b == 0x7F) {
      table[b] = U'\u2302';  // ⌂
    } else {
      table[b] = charset_detail::kHigh[b - 0x80];
    }
  }
  return table;
}();

// A printable ASCII character standing in for byte `b` on terminals that
// cannot show UTF-8: accented letters become their base letter, superscripts
// the plain digit or sign, box drawing '+', '-', '=' and '|', shades ':' '%'
// '#'. Characters without a sensible stand-in become '?'.
constexpr char AsciiOf(unsigned char b) {
  if (b < 0x20) return charset_detail::kAsciiLow[b];
  if (b < 0x7F) return static_cast<char>(b);
  if (b == 0x7F) return '?';  // ⌂
  return charset_detail::kAsciiHigh[b - 0x80];
}

// The bytes of the symbols in unit texts that a keyboard has no key for.
inline constexpr unsigned char kMicro = 0xE6;      // µ
inline constexpr unsigned char kOhm = 0xEA;        // Ω
inline constexpr unsigned char kDegree = 0xF8;     // °
inline constexpr unsigned char kBullet = 0xF9;     // ∙, the dot between units of a product
inline constexpr unsigned char kMiddleDot = 0xFA;  // ·
inline constexpr unsigned char kNoBreakSpace = 0xFF;

// How such a symbol is typed, and written where the output is ASCII: µ as u,
// Ω as ohm, ° as deg, either dot as '.'. Empty for any other byte.
constexpr std::string_view KeyboardSpelling(unsigned char b) {
  switch (b) {
    case kMicro:
      return "u";
    case kOhm:
      return "ohm";
    case kDegree:
      return "deg";
    case kBullet:
    case kMiddleDot:
      return ".";
    default:
      return {};
  }
}

// The byte that draws code point `cp`, if any.
//
// ASCII code points, control characters included, are their own bytes. ² is
// 0x82, the superscript byte, never the code page's 0xFD, so that it matches
// the other superscripts. A few characters that look the same as one in the
// table are accepted too: OHM SIGN for Ω, ANGSTROM SIGN for Å, KELVIN SIGN for
// K and Greek mu for the micro sign µ.
constexpr std::optional<unsigned char> ByteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  switch (cp) {
    case U'\u00B2':  // ²
      return 0x82;
    case U'\u2126':  // OHM SIGN
      return 0xEA;
    case U'\u212B':  // ANGSTROM SIGN
      return 0x8F;
    case U'\u212A':  // KELVIN SIGN
      return 'K';
    case U'\u03BC':  // GREEK SMALL LETTER MU
      return 0xE6;
    default:
      break;
  }
  for (std::size_t b = 1; b < kUnicodeOf.size(); ++b) {
    if (kUnicodeOf[b] == cp) return static_cast<unsigned char>(b);
  }
  return std::nullopt;
}

namespace charset_detail {

// One character read from text that mixes UTF-8 with raw program bytes.
struct Step {
  char32_t cp;       // the code point, or the byte itself when `raw`
  std::size_t size;  // bytes of the input it takes
  bool raw;          // a byte that does not start well-formed UTF-8
};

// Reads the character at `text[at]`. A byte of 0x80 or more that does not
// start a complete, well-formed UTF-8 sequence (a lone continuation byte, a
// lead byte without its continuations, an overlong form, a surrogate, a code
// point past U+10FFFF) is taken as a raw program byte, so escapes such as
// "\xFD" pass through unchanged.
constexpr Step ReadChar(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const Step raw{lead, 1, true};
  if (lead < 0x80) return {lead, 1, false};

  std::size_t size = 0;
  char32_t cp = 0;
  char32_t least = 0;  // the smallest code point that needs `size` bytes
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    cp = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    cp = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    cp = lead & 0x07;
    least = 0x10000;
  } else {
    return raw;
  }
  if (text.size() - at < size) return raw;
  for (std::size_t i = 1; i < size; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return raw;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return raw;
  return {cp, size, false};
}

// Writes the program bytes of `utf8` to `out`, raw bytes as they are, and
// returns the end of what it wrote; nullptr at the first character without a
// byte. The bytes never outnumber those of `utf8`.
constexpr char* Encode(std::string_view utf8, char* out) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {
      *out++ = static_cast<char>(lead);
      ++at;
      continue;
    }
    const Step step = ReadChar(utf8, at);
    const std::optional<unsigned char> b =
        step.raw ? std::optional<unsigned char>(static_cast<unsigned char>(step.cp))
                 : ByteOf(step.cp);
    if (!b) return nullptr;
    *out++ = static_cast<char>(*b);
    at += step.size;
  }
  return out;
}

// A string literal as a template argument. Both "..." and u8"..." literals
// are accepted.
template <std::size_t N>
struct SourceText {
  char chars[N]{};

  constexpr SourceText(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
  constexpr SourceText(const char8_t (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = static_cast<char>(s[i]);
  }
  // Without the terminating NUL; NULs written inside the literal stay.
  constexpr std::string_view View() const { return {chars, N - 1}; }
};

// Encoded text never has more bytes than its source, so the source's size
// bounds the storage; the bytes past `size` are NULs.
template <std::size_t N>
struct EncodedText {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

// Reached only while encoding a literal at compile time: the compiler reports
// the call to this non-constexpr function as the error.
inline void CharacterHasNoByteInTheProgramCharset() {}

template <SourceText kText>
consteval auto EncodeLiteral() {
  EncodedText<sizeof kText.chars> out;
  const char* end = Encode(kText.View(), out.bytes.data());
  if (end == nullptr) CharacterHasNoByteInTheProgramCharset();
  out.size = static_cast<std::size_t>(end - out.bytes.data());
  return out;
}

template <SourceText kText>
inline constexpr auto kEncoded = EncodeLiteral<kText>();

}  // namespace charset_detail

// Converts readable UTF-8 to program bytes at run time; nullopt if a
// character has no byte. Raw bytes pass through as in the `_pc` literals.
inline std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string bytes(utf8.size(), '\0');
  const char* end = charset_detail::Encode(utf8, bytes.data());
  if (end == nullptr) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(end - bytes.data()));
  return bytes;
}

// What a person typed, in program bytes: nullopt as well where a byte is not
// well-formed UTF-8, so that a broken name matches nothing instead of the
// byte the code page happens to draw for it.
inline std::optional<std::string> FromTypedUtf8(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const charset_detail::Step step = charset_detail::ReadChar(utf8, at);
    if (step.raw) return std::nullopt;
    at += step.size;
  }
  return FromUtf8(utf8);
}

// Appends the UTF-8 of the character the screen draws for a program byte.
inline void AppendUtf8(std::string& out, unsigned char programByte) {
  const char32_t cp = kUnicodeOf[programByte];
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // Every glyph in the table lies in the Basic Multilingual Plane.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Program bytes as UTF-8, each byte as the character the screen draws for it
// (so 0x00 becomes a blank and 0x01..0x1F the code page's graphics), for tests
// and diagnostics.
inline std::string ToUtf8(std::string_view programText) {
  std::string utf8;
  utf8.reserve(programText.size() * 3);
  for (const char c : programText) AppendUtf8(utf8, static_cast<unsigned char>(c));
  return utf8;
}

}  // namespace kalvor::ui

namespace kalvor::literals {

// Program text written readably: "m/s²"_pc is the bytes 'm' '/' 's' 0x82.
// Each UTF-8 character becomes its byte (see ui::ByteOf); bytes that do not
// form UTF-8, such as "\xFD", are kept as they are. A character without a byte
// fails to compile. The view has static storage, is usable in constant
// expressions, and is followed by a NUL.
template <ui::charset_detail::SourceText kText>
consteval std::string_view operator""_pc() {
  const auto& text = ui::charset_detail::kEncoded<kText>;
  return {text.bytes.data(), text.size};
}

}  // namespace kalvor::literals
