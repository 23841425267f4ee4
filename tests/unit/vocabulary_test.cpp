// The program's vocabulary: commands, keys, help topics and the notation are
// types of their own, so that one passed for another does not compile.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/help_topic.h"
#include "core/number_text.h"
#include "ui/commands.h"
#include "ui/keys.h"

namespace kalvor::ui {
namespace {

using engine::Notation;

template <typename A, typename B>
constexpr bool kApart = !std::is_convertible_v<A, B> && !std::is_convertible_v<B, A>;

static_assert(kApart<Command, int> && kApart<KeyCode, int> && kApart<HelpTopic, int>);
static_assert(kApart<KeyCode, char> && kApart<Notation, bool> && kApart<Notation, int>);
static_assert(kApart<Command, KeyCode> && kApart<Command, HelpTopic> && kApart<KeyCode, HelpTopic>);

// A binding with its key and command swapped is refused.
static_assert(std::is_invocable_v<decltype(&CommandSet::BindKey), CommandSet&, Command, KeyCode>);
static_assert(!std::is_invocable_v<decltype(&CommandSet::BindKey), CommandSet&, KeyCode, Command>);
// The help handler is told a topic, not handed an object and a number.
static_assert(!std::is_constructible_v<CommandSet::HelpHandler, void (*)(const void*, int)>);
// A result's notation is not a flag.
static_assert(!std::is_invocable_v<decltype(&engine::ResultText), long double, int, bool>);

TEST(VocabularyTest, TopicsByNumberAndByClass) {
  const struct {
    HelpTopic topic;
    int number;
  } cases[] = {
      {TopicNumbered(0), 0}, {TopicNumbered(1), 1}, {TopicNumbered(57), 57}, {TopicNumbered(58), 0},
      {ClassTopic(1), 19},   {ClassTopic(38), 56},  {HelpTopic::kFind, 57},  {ClassTopic(40), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberOf(c.topic), c.number);
  EXPECT_EQ(kHelpTopicCount, NumberOf(HelpTopic::kLast));
}

TEST(VocabularyTest, CharactersAndTheirKeys) {
  for (int c = 0x20; c < 0x7F; ++c) {
    const char typed = static_cast<char>(c);
    EXPECT_TRUE(IsPrintable(CharKey(typed))) << c;
    EXPECT_EQ(CharOf(CharKey(typed)), typed);
  }
  for (const KeyCode other : {key::kNone, key::kEnter, key::kEsc, key::kF1, key::kNonAscii,
                              CharKey('\x7F'), CharKey('\xE9')}) {
    EXPECT_FALSE(IsPrintable(other)) << CodeOf(other);
  }
  EXPECT_EQ(AltLetter('x'), key::kAltX);
  EXPECT_EQ(AltLetter('X'), key::kAltX);
  EXPECT_EQ(AltLetter('1'), key::kNone);
}

}  // namespace
}  // namespace kalvor::ui
