#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cli/typed_text.h"

namespace kalvor::cli {
namespace {

using namespace std::string_literals;

TEST(CommandLineTypedTextTest, TypedWordsAreQuotedEscapedAndCut) {
  const struct {
    std::string typed;
    std::string quoted;
  } cases[] = {
      {"km/h", "'km/h'"},
      {"µm ft/s²", "'µm ft/s²'"},
      // A title or clipboard write, a colour, a forged line.
      {"\x1b]0;pwned\x07", "'\\x1b]0;pwned\\x07'"},
      {"\x1b]52;c;aGk=\x1b\\", "'\\x1b]52;c;aGk=\\x1b\\'"},
      {"a\nkalvor: forged", "'a\\x0akalvor: forged'"},
      {"1\0"s, "'1\\x00'"},
      {"\x7f", "'\\x7f'"},
      // Broken, overlong and C1 sequences, byte by byte.
      {"m\xff\xfe", "'m\\xff\\xfe'"},
      {"\xc3", "'\\xc3'"},
      {"\xc0\xaf", "'\\xc0\\xaf'"},
      {"\xc2\x9b", "'\\xc2\\x9b'"},
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
      // Text that reorders the line.
      {"a\u202eb", "'a\\xe2\\x80\\xaeb'"},
      // 80 characters at most, counted as characters.
      {std::string(100, 'a'), "'" + std::string(80, 'a') + "...'"},
      {std::string(80, 'a'), "'" + std::string(80, 'a') + "'"},
      {std::string(79, 'a') + "µµ", "'" + std::string(79, 'a') + "µ...'"},
      {std::string(79, 'a') + "\x01\x01", "'" + std::string(79, 'a') + "\\x01...'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed: " << c.quoted);
    EXPECT_EQ(QuotedInput(c.typed), c.quoted);
  }
}

TEST(CommandLineTypedTextTest, MessagesKeepTheirLinesAndNothingElseThatActs) {
  const std::string message = "kalvor: 'µ\x1b[2J' \xff\n  LENGTH: metre (m)\n";
  EXPECT_EQ(PrintableMessage(message, OutputCharset::kUtf8),
            "kalvor: 'µ\\x1b[2J' \\xff\n  LENGTH: metre (m)\n");
  // In ASCII every byte above 127 is escaped too.
  EXPECT_EQ(PrintableMessage(message, OutputCharset::kAscii),
            "kalvor: '\\xc2\\xb5\\x1b[2J' \\xff\n  LENGTH: metre (m)\n");
}

}  // namespace
}  // namespace kalvor::cli
