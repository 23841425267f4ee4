#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/words.h"

namespace kalvor::cli {
namespace {

TEST(BatchWordsTest, SplitsAsAShellWould) {
  const struct {
    std::string_view line;
    std::vector<std::string> words;
  } cases[] = {
      {"1 m ft", {"1", "m", "ft"}},
      {"  1\tm   ft  ", {"1", "m", "ft"}},
      {"1 \"free fall\" \"ft/s2\"", {"1", "free fall", "ft/s2"}},
      {"1 'free fall' ft/s2", {"1", "free fall", "ft/s2"}},
      {"1 free\\ fall ft", {"1", "free fall", "ft"}},
      // Pieces join into one word; an empty pair of quotes is a word.
      {"1 a\"b c\"d ''", {"1", "ab cd", ""}},
      // Inside double quotes a backslash escapes only " \ $ `.
      {R"(1 "a\"b\\c\n" x)", {"1", "a\"b\\c\\n", "x"}},
      // Inside single quotes nothing is special.
      {R"('a\b "c"')", {"a\\b \"c\""}},
      {"1 m ft # metres to feet", {"1", "m", "ft"}},
      {"1 m#2 ft", {"1", "m#2", "ft"}},
      {"1 m ft\r", {"1", "m", "ft"}},
      {"", {}},
      {"   ", {}},
      {"# a comment", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line: " << c.line);
    const auto words = SplitWords(c.line);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, c.words);
  }
}

TEST(BatchWordsTest, UnbalancedQuoteOrTrailingBackslashIsABadLine) {
  for (const std::string_view line : {"1 \"free fall ft", "1 'm ft", "1 m ft\\", "1 \"m\\\""}) {
    SCOPED_TRACE(testing::Message() << "line: " << line);
    EXPECT_EQ(SplitWords(line), std::nullopt);
  }
}

}  // namespace
}  // namespace kalvor::cli
