#include "core/charset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace kalvor::ui {
namespace {

using namespace kalvor::literals;

// The literal works in constant expressions, its size counts program bytes
// rather than UTF-8 bytes, and its storage ends with a NUL.
constexpr std::string_view kAcceleration = "feet per second squared (ft/s²)"_pc;
static_assert(kAcceleration.size() == 31);
static_assert(kAcceleration[29] == '\x82');
static_assert(kAcceleration.data()[kAcceleration.size()] == '\0');

static_assert("m∙s⁻¹"_pc == "m\xF9s\x8C\x80");
static_assert(u8"m∙s⁻¹"_pc == "m\xF9s\x8C\x80");
static_assert("µΩ°"_pc.size() == 3);
static_assert(""_pc.empty());
// A NUL inside the literal is kept.
static_assert("a\0b"_pc == std::string_view("a\0b", 3));
// Escaped bytes that do not form UTF-8 pass through as written.
static_assert("\xFD"_pc == "\xFD");
static_assert(
    "x\xFD"
    "²"_pc == "x\xFD\x82");
// The same text gives the same storage.
static_assert("ft/s²"_pc.data() == "ft/s²"_pc.data());

std::string Byte(int b) {
  return std::string(1, static_cast<char>(b));
}

// Characters the program's texts use, and every superscript.
TEST(CharsetTest, CharactersRoundTrip) {
  const struct {
    const char* utf8;
    int byte;
  } cases[] = {
      {"∙", 0xF9}, {"²", 0x82}, {"³", 0x83}, {"►", 0x10}, {"◄", 0x11}, {"°", 0xF8}, {"µ", 0xE6},
      {"Ω", 0xEA}, {"╣", 0xB9}, {"╠", 0xCC}, {"═", 0xCD}, {"│", 0xB3}, {"╒", 0xD5}, {"╛", 0xBE},
      {"┌", 0xDA}, {"▓", 0xB2}, {"░", 0xB0}, {"·", 0xFA}, {"⌂", 0x7F}, {"☺", 0x01}, {"Å", 0x8F},
      {"ü", 0x81}, {"ß", 0xE1}, {"±", 0xF1}, {"¹", 0x80}, {"⁴", 0x85}, {"⁵", 0x86}, {"⁶", 0x87},
      {"⁷", 0x88}, {"⁸", 0x89}, {"⁹", 0x8A}, {"⁰", 0x8B}, {"⁻", 0x8C}, {"⁺", 0x8D},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(FromUtf8(c.utf8), Byte(c.byte));
    EXPECT_EQ(ToUtf8(Byte(c.byte)), c.utf8);
  }
  static_assert("∙²³►◄°µΩ╣╠═│╒╛┌▓"_pc ==
                "\xF9\x82\x83\x10\x11\xF8\xE6\xEA\xB9\xCC\xCD\xB3\xD5\xBE\xDA\xB2");
  static_assert("¹²³⁴⁵⁶⁷⁸⁹⁰⁻⁺"_pc == "\x80\x82\x83\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D");
}

// The table has one code point per byte, so the encoder inverts it; the only
// exception is the code page's own ², which encodes to the superscript byte.
TEST(CharsetTest, EveryDrawableByteEncodesBackToItself) {
  std::string all;
  std::string expected;
  for (int b = 1; b < 256; ++b) {
    all += Byte(b);
    expected += Byte(b == 0xFD ? 0x82 : b);
    EXPECT_EQ(ByteOf(kUnicodeOf[static_cast<std::size_t>(b)]), b == 0xFD ? 0x82 : b)
        << "byte " << b;
  }
  EXPECT_EQ(FromUtf8(ToUtf8(all)), expected);
  EXPECT_EQ(ToUtf8(std::string_view("\0", 1)), " ");
}

TEST(CharsetTest, LookalikesEncodeToTheTablesCharacter) {
  EXPECT_EQ(FromUtf8("\u2126"), "\xEA");  // OHM SIGN
  EXPECT_EQ(FromUtf8("\u03BC"), "\xE6");  // Greek mu
  EXPECT_EQ(FromUtf8("\u212B"), "\x8F");  // ANGSTROM SIGN
  EXPECT_EQ(FromUtf8("\u212A"), "K");     // KELVIN SIGN
}

// Bytes of 0x80 and above that do not make a well-formed UTF-8 sequence are
// kept; the UTF-8 after them is still read.
TEST(CharsetTest, BytesOutsideUtf8PassThrough) {
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"\xFD", "\xFD"},
      {"\x82", "\x82"},                                   // lone continuation byte
      {"\xC2x", "\xC2x"},                                 // lead byte without continuation
      {"\xE2\x96", "\xE2\x96"},                           // sequence cut short at the end
      {std::string_view("\xE2\x96\x93", 2), "\xE2\x96"},  // the view ends inside ▓
      {"\xC0\xAF", "\xC0\xAF"},                           // overlong '/'
      {"\xE0\x80\xAF", "\xE0\x80\xAF"},                   // overlong '/'
      {"\xED\xA0\x80", "\xED\xA0\x80"},                   // surrogate
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},           // past U+10FFFF
      {"\xFD\xC2\xB2", "\xFD\x82"},                       // raw byte, then ²
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromUtf8(c.in), std::string(c.out)) << ToUtf8(c.in);
  }
}

TEST(CharsetTest, CharactersWithoutAByteAreRejected) {
  for (const char* text : {"€", "5 €", "😀", "ŋ", "é"}) {
    EXPECT_EQ(FromUtf8(text), std::nullopt) << text;
  }
}

TEST(CharsetTest, AsciiStandIns) {
  const struct {
    int byte;
    char ascii;
  } cases[] = {
      {0x82, '2'}, {0xFD, '2'}, {0x83, '3'}, {0x80, '1'}, {0x8B, '0'}, {0x8C, '-'},
      {0x8D, '+'}, {0xE6, 'u'}, {0xEA, 'O'}, {0xF8, 'o'}, {0xF9, '.'}, {0x10, '>'},
      {0x11, '<'}, {0xB0, ':'}, {0xB1, '%'}, {0xB2, '#'}, {0xB3, '|'}, {0xBA, '|'},
      {0xC4, '-'}, {0xCD, '='}, {0xDA, '+'}, {0xB9, '+'}, {0x81, 'u'}, {0x8F, 'A'},
      {0xA4, 'n'}, {'m', 'm'},  {'~', '~'},  {0x7F, '?'}, {0xEC, '?'}, {0x00, ' '},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsciiOf(static_cast<unsigned char>(c.byte)), c.ascii) << "byte " << c.byte;
  }
  for (int b = 0; b < 256; ++b) {
    const char ascii = AsciiOf(static_cast<unsigned char>(b));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << "byte " << b;
  }
}

}  // namespace
}  // namespace kalvor::ui
