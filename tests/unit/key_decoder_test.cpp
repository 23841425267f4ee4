#include "ui/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvor::ui {
namespace {

// A terminal's description much like an xterm's, on an 80x25 screen.
KeyDecoder Xterm(bool utf8 = true) {
  KeyDecoder decoder({{"\x1BOA", key::kUp},
                      {"\x1BOP", key::kF1},
                      {"\x1BOQ", key::kF2},
                      {"\x1B[2~", key::kInsert},
                      {"\x1B[3~", key::kDelete},
                      {"\x1B[5~", key::kPageUp},
                      {"\x1BOM", key::kEnter}},
                     utf8);
  decoder.SetScreenSize(80, 25);
  return decoder;
}

// Keys as the tables write them: a code, or a mouse button with its cell.
struct Key {
  KeyCode code;
  MouseButton button = MouseButton::kNone;
  int row = 0;
  int col = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

Key Mouse(MouseButton button, int row, int col) {
  return {key::kMouse, button, row, col};
}

std::ostream& operator<<(std::ostream& out, const Key& k) {
  out << "0x" << std::hex << CodeOf(k.code) << std::dec;
  if (k.code == key::kMouse)
    out << " button " << static_cast<int>(k.button) << " at " << k.row << "," << k.col;
  return out;
}

// Everything the bytes make, fed at once or a byte at a time, and then
// settled as after the escape delay.
std::vector<Key> Decode(KeyDecoder decoder, const std::string& bytes, bool byteByByte) {
  std::vector<Key> keys;
  auto take = [&](bool quiet) {
    while (const auto key = decoder.Next(quiet)) {
      keys.push_back({key->code, key->button, key->row, key->col});
    }
  };
  if (byteByByte) {
    for (const char byte : bytes) {
      decoder.Feed(std::string(1, byte));
      take(false);
    }
  } else {
    decoder.Feed(bytes);
    take(false);
  }
  take(true);
  EXPECT_FALSE(decoder.Holding());
  return keys;
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<Key> keys;
};

void Check(const std::vector<Case>& cases, bool utf8 = true) {
  for (const Case& c : cases) {
    for (const bool byteByByte : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (byteByByte ? ", a byte at a time" : ""));
      EXPECT_EQ(Decode(Xterm(utf8), c.bytes, byteByByte), c.keys);
    }
  }
}

TEST(KeyDecoderTest, CharactersAndControlKeys) {
  Check({
      {"printable ASCII", "a5 ~", {{CharKey('a')}, {CharKey('5')}, {CharKey(' ')}, {CharKey('~')}}},
      {"Enter, both ends of line", "\r\n", {{key::kEnter}, {key::kEnter}}},
      {"Backspace, both codes", std::string("\x7F\x08"), {{key::kBackspace}, {key::kBackspace}}},
      {"Tab", "\t", {{key::kTab}}},
      {"NUL and other controls mean nothing",
       std::string("\0\x01\x1F"
                   "1",
                   4),
       {{CharKey('1')}}},
  });
}

TEST(KeyDecoderTest, EscAltAndTheTerminalsKeys) {
  Check({
      {"a lone Esc", "\x1B", {{key::kEsc}}},
      {"Alt-X either case", "\x1Bx\x1BX", {{key::kAltX}, {key::kAltX}}},
      {"Esc before a key that is no letter",
       "\x1B"
       "1",
       {{key::kEsc}, {CharKey('1')}}},
      {"Esc twice", "\x1B\x1B", {{key::kEsc}, {key::kEsc}}},
      {"the description's keys",
       "\x1BOP\x1BOQ\x1B[2~\x1B[3~\x1B[5~\x1BOM",
       {{key::kF1}, {key::kF2}, {key::kInsert}, {key::kDelete}, {key::kPageUp}, {key::kEnter}}},
      {"cursor keys in both modes",
       "\x1BOA\x1B[A\x1B[B\x1BOC\x1B[D\x1B[H\x1BOF",
       {{key::kUp},
        {key::kUp},
        {key::kDown},
        {key::kRight},
        {key::kLeft},
        {key::kHome},
        {key::kEnd}}},
  });
}

TEST(KeyDecoderTest, SequencesNoKeyMakesGoWhole) {
  Check({
      {"another terminal's End and F13",
       "\x1B[4~\x1B[25~"
       "1",
       {{CharKey('1')}}},
      {"a modified cursor key",
       "\x1B[1;5A"
       "1",
       {{CharKey('1')}}},
      {"the Linux console's F1",
       "\x1B[[A"
       "1",
       {{CharKey('1')}}},
      {"keypad keys in application mode",
       "\x1BOj\x1BO2P"
       "1",
       {{CharKey('1')}}},
      {"bracketed paste marks", "\x1B[200~12\x1B[201~", {{CharKey('1')}, {CharKey('2')}}},
      {"a sequence cut off at the end", "1\x1B[12;", {{CharKey('1')}}},
      {"broken off by a control byte", "\x1B[12\r", {{key::kEnter}}},
      {"broken off by Esc", "\x1B[12\x1Bx", {{key::kAltX}}},
      {"far longer than any key", "\x1B[" + std::string(5000, '9') + "~5", {{CharKey('5')}}},
  });
}

TEST(KeyDecoderTest, EveryMouseFormIsTakenWhole) {
  constexpr auto kLeft = MouseButton::kLeft;
  constexpr auto kRight = MouseButton::kRight;
  Check({
      // ESC [ M, then button, column and row, each plus 32.
      {"X10 left press and release", "\x1B[M *%\x1B[M#*%0", {Mouse(kLeft, 5, 10), {CharKey('0')}}},
      {"X10 right press", "\x1B[M\"*%0", {Mouse(kRight, 5, 10), {CharKey('0')}}},
      {"X10 wheel",
       "\x1B[M`*%\x1B[Ma*%",
       {Mouse(MouseButton::kWheelUp, 5, 10), Mouse(MouseButton::kWheelDown, 5, 10)}},
      {"X10 with Shift held", "\x1B[M$*%", {Mouse(kLeft, 5, 10)}},
      {"X10 motion", "\x1B[M@*%0", {{CharKey('0')}}},
      {"X10 column 0", "\x1B[M  %0", {{CharKey('0')}}},
      {"X10 beyond the screen", "\x1B[M \xFF%0", {{CharKey('0')}}},
      {"SGR press and release",
       "\x1B[<0;10;5M\x1B[<0;10;5m0",
       {Mouse(kLeft, 5, 10), {CharKey('0')}}},
      {"SGR right and wheel",
       "\x1B[<2;80;25M\x1B[<65;1;1M",
       {Mouse(kRight, 25, 80), Mouse(MouseButton::kWheelDown, 1, 1)}},
      {"SGR middle button", "\x1B[<1;10;5M0", {{CharKey('0')}}},
      {"urxvt press and release",
       "\x1B[32;10;5M\x1B[35;10;5M0",
       {Mouse(kLeft, 5, 10), {CharKey('0')}}},
      {"urxvt right", "\x1B[34;10;5M", {Mouse(kRight, 5, 10)}},
  });
}

TEST(KeyDecoderTest, MouseReportsOffTheScreenOrTooLargeAreDropped) {
  Check({
      {"past the last column", "\x1B[<0;81;5M0", {{CharKey('0')}}},
      {"past the last row", "\x1B[<0;10;26M0", {{CharKey('0')}}},
      {"row 0", "\x1B[<0;10;0M0", {{CharKey('0')}}},
      {"2^31", "\x1B[<0;2147483648;5M0", {{CharKey('0')}}},
      {"2^32 + 5 does not wrap to 5", "\x1B[<0;10;4294967301M0", {{CharKey('0')}}},
      {"sixty digits", "\x1B[<0;" + std::string(60, '9') + ";5M0", {{CharKey('0')}}},
      {"a huge button", "\x1B[<4294967296;10;5M0", {{CharKey('0')}}},
      {"urxvt, huge", "\x1B[32;99999999999;5M0", {{CharKey('0')}}},
      {"too few numbers", "\x1B[<0;10M0", {{CharKey('0')}}},
  });
}

TEST(KeyDecoderTest, EveryNonAsciiCharacterIsOneKey) {
  const Key other{key::kNonAscii};
  Check({
      {"two, three and four bytes", "é€😀a", {other, other, other, {CharKey('a')}}},
      {"a byte that starts no character",
       "\xFF\x80"
       "a",
       {other, other, {CharKey('a')}}},
      {"a character cut short",
       "\xE2\x82"
       "a",
       {other, {CharKey('a')}}},
      {"a character cut off at the end", "a\xE2\x82", {{CharKey('a')}, other}},
  });
  Check({{"without UTF-8 every byte is one", "é", {other, other}}}, false);
}

// A character the program's texts have comes as its byte, for a field that
// takes it (Find's line takes µ, ², °, Ω and the dots of a product).
TEST(KeyDecoderTest, CharactersOfTheProgramsTextsKeepTheirByte) {
  Check({
      {"micro, superscript two, degree, ohm, the dots",
       "µ²°Ω∙·",
       {{ProgramCharKey(0xE6)},
        {ProgramCharKey(0x82)},
        {ProgramCharKey(0xF8)},
        {ProgramCharKey(0xEA)},
        {ProgramCharKey(0xF9)},
        {ProgramCharKey(0xFA)}}},
      {"Greek mu and the ohm sign as the same",
       "\xCE\xBC\xE2\x84\xA6",
       {{ProgramCharKey(0xE6)}, {ProgramCharKey(0xEA)}}},
  });
}

TEST(KeyDecoderTest, HeldBytesWaitForTheEscapeDelay) {
  KeyDecoder decoder = Xterm();
  decoder.Feed("\x1B");
  EXPECT_FALSE(decoder.Next());
  EXPECT_TRUE(decoder.Holding());
  decoder.Feed("O");
  EXPECT_FALSE(decoder.Next());
  decoder.Feed("P");
  EXPECT_EQ(decoder.Next()->code, key::kF1);
  EXPECT_FALSE(decoder.Holding());

  decoder.Feed("\x1B");
  EXPECT_FALSE(decoder.Next());
  EXPECT_EQ(decoder.Next(true)->code, key::kEsc);
  EXPECT_FALSE(decoder.Holding());
}

// The parts arrive with a pause after each: a quiet look, as the reading
// code makes once nothing more came for the delay; the rest of a sequence cut
// short may still come.
std::vector<Key> DecodeWithPauses(const std::vector<std::string>& parts) {
  KeyDecoder decoder = Xterm();
  std::vector<Key> keys;
  auto take = [&](bool quiet) {
    while (const auto key = decoder.Next(quiet)) keys.push_back({key->code});
  };
  for (const std::string& part : parts) {
    decoder.Feed(part);
    take(false);
    take(true);
  }
  EXPECT_FALSE(decoder.Holding());
  return keys;
}

TEST(KeyDecoderTest, ASequenceSplitByAPauseIsNeverTyped) {
  const struct {
    const char* what;
    std::vector<std::string> parts;
    std::vector<Key> keys;
  } cases[] = {
      {"SGR mouse report", {"\x1B[<0;", "40;12M", "1"}, {{CharKey('1')}}},
      {"X10 mouse report", {"\x1B[M", " ,,", "1"}, {{CharKey('1')}}},
      {"X10 report in three", {"\x1B[M ", ",", ",1"}, {{CharKey('1')}}},
      {"the Esc of a cursor key acts; its rest goes",
       {"\x1B", "OB", "1"},
       {{key::kEsc}, {CharKey('1')}}},
      {"broken off by a control byte", {"\x1B[", "12\r"}, {{key::kEnter}}},
      {"a key after a lone Esc is typed", {"\x1B", "x"}, {{key::kEsc}, {CharKey('x')}}},
      {"Esc twice", {"\x1B\x1B", "1"}, {{key::kEsc}, {key::kEsc}, {CharKey('1')}}},
      {"a whole key before the pause", {"\x1BOA", "B"}, {{key::kUp}, {CharKey('B')}}},
      {"cut short again and again", {"\x1B[1", ";5", "A1"}, {{CharKey('1')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeWithPauses(c.parts), c.keys);
  }
}

TEST(KeyDecoderTest, TheRestOfACutSequenceIsAwaitedOnlyUntilForgotten) {
  KeyDecoder decoder = Xterm();
  decoder.Feed("\x1B[<0;");
  EXPECT_FALSE(decoder.Next());
  EXPECT_TRUE(decoder.SequenceBegun());
  EXPECT_FALSE(decoder.Next(true));
  // Cut short: its rest is still awaited, until it comes no more.
  EXPECT_TRUE(decoder.SequenceBegun());
  decoder.ForgetCutSequence();
  EXPECT_FALSE(decoder.SequenceBegun());
  decoder.Feed("40;12M");
  EXPECT_EQ(decoder.Next()->code, CharKey('4'));

  // A lone Esc waits only the short delay.
  decoder.Clear();
  decoder.Feed("\x1B");
  EXPECT_FALSE(decoder.SequenceBegun());
}

}  // namespace
}  // namespace kalvor::ui
