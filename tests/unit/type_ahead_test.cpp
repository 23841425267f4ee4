#include "ui/type_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/class_table.h"

namespace kalvor::ui {
namespace {

// The class menu's texts, item n being ClassTable()[n - 1].
std::string ClassText(int item) {
  return std::string(catalogue::ClassTable()[static_cast<std::size_t>(item - 1)].text);
}
int ClassCount() {
  return static_cast<int>(catalogue::ClassTable().size());
}

struct Typing {
  TypeAheadMode mode;
  int start;               // the highlighted item before typing
  std::string keys;        // typed in order, with no other key in between
  std::vector<int> items;  // the highlighted item after each key
};

void CheckTyping(const std::vector<Typing>& cases) {
  for (const Typing& c : cases) {
    TypeAhead typeAhead(c.mode);
    int item = c.start;
    ASSERT_EQ(c.keys.size(), c.items.size()) << c.keys;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      SCOPED_TRACE(testing::Message()
                   << "from item " << c.start << " typing \"" << c.keys << "\", key " << i + 1);
      item = typeAhead.Type(c.keys[i], item, ClassCount(), ClassText);
      EXPECT_EQ(item, c.items[i]);
    }
  }
}

TEST(TypeAheadTest, IncrementalPrefixInTheClassMenu) {
  // Items: 1 ACCELERATION, 2 ANGLE, 3 AREA, 8 ELECTRICITY / MAGNETISM, 9 ENERGY,
  // 10 ENERGY PER UNIT AREA TIME, 18 MASS, 19 MASS PER UNIT AREA, 22 MASS PER
  // UNIT TIME, 30 TEMPERATURE, 31 TIME, 32 TORQUE, 33 TORQUE PER UNIT LENGTH,
  // 34 VELOCITY, 35 VISCOSITY, 38 WORK.
  constexpr auto kIncremental = TypeAheadMode::kIncremental;
  CheckTyping({
      {kIncremental, 1, "TE", {30, 30}},
      {kIncremental, 1, "TI", {30, 31}},
      {kIncremental, 1, "TO", {30, 32}},
      {kIncremental, 1, "torque ", {30, 32, 32, 32, 32, 32, 33}},  // case ignored
      // The first key searches from the item after the highlight: ANGLE, not
      // ACCELERATION itself; then AR narrows from ANGLE onwards to AREA.
      {kIncremental, 1, "ARE", {2, 3, 3}},
      {kIncremental, 38, "A", {1}},  // wraps round
      {kIncremental, 9, "E", {10}},  // ENERGY PER UNIT AREA TIME follows ENERGY
      // A key that matches nothing with the prefix starts a new prefix from
      // the item after the highlight.
      {kIncremental, 1, "TT", {30, 31}},
      {kIncremental, 1, "TEV", {30, 30, 34}},
      {kIncremental, 1, "VW", {34, 38}},
      // Nothing begins with Q: the highlight stays and so does a second key.
      {kIncremental, 5, "QW", {5, 38}},
      {kIncremental,
       1,
       "MASS PER UNIT T",
       {18, 18, 18, 18, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 22}},
  });
}

TEST(TypeAheadTest, SingleLetterMovesToTheNextItemWithThatLetter) {
  constexpr auto kSingle = TypeAheadMode::kSingleLetter;
  CheckTyping({
      {kSingle, 1, "TTTTT", {30, 31, 32, 33, 30}},
      {kSingle, 33, "v", {34}},
      {kSingle, 30, "TI", {31, 31}},  // no prefix: I matches nothing
      {kSingle, 34, "m", {18}},
      {kSingle, 37, "V", {34}},  // wraps round
  });
}

TEST(TypeAheadTest, OffIgnoresKeys) {
  CheckTyping({{TypeAheadMode::kOff, 7, "TE", {7, 7}}});
}

TEST(TypeAheadTest, ResetForgetsThePrefix) {
  TypeAhead typeAhead(TypeAheadMode::kIncremental);
  int item = typeAhead.Type('T', 1, ClassCount(), ClassText);
  ASSERT_EQ(item, 30);
  EXPECT_EQ(typeAhead.Prefix(), "T");
  typeAhead.Reset();
  EXPECT_EQ(typeAhead.Prefix(), "");
  // Without the prefix, E searches on from TIME and wraps to ELECTRICITY.
  item = typeAhead.Type('E', item, ClassCount(), ClassText);
  EXPECT_EQ(item, 8);
  EXPECT_EQ(typeAhead.Prefix(), "E");
}

TEST(TypeAheadTest, PrefixStopsGrowingAtFifteenCharacters) {
  const std::vector<std::string> texts = {"B", std::string(20, 'A'), std::string(20, 'A')};
  const ShownText text = [&texts](int item) { return texts[static_cast<std::size_t>(item - 1)]; };
  TypeAhead typeAhead(TypeAheadMode::kIncremental);
  int item = 1;
  for (int i = 0; i < 15; ++i) item = typeAhead.Type('a', item, 3, text);
  EXPECT_EQ(item, 2);
  EXPECT_EQ(typeAhead.Prefix(), std::string(15, 'a'));
  // The sixteenth character cannot lengthen the prefix: it starts a new one
  // from the item after the highlight.
  item = typeAhead.Type('a', item, 3, text);
  EXPECT_EQ(item, 3);
  EXPECT_EQ(typeAhead.Prefix(), "a");
}

TEST(TypeAheadTest, EmptyListKeepsTheHighlight) {
  TypeAhead typeAhead(TypeAheadMode::kIncremental);
  EXPECT_EQ(typeAhead.Type('A', 0, 0, ClassText), 0);
}

TEST(TypeAheadTest, WithoutMarksDropsOnlyMarkBytes) {
  const struct {
    std::string_view text, shown;
  } cases[] = {
      {"\x01meter per second squared (m/s\x82)\x01", "meter per second squared (m/s\x82)"},
      {"\x02km\x02", "km"},
      {"\x03x\x03", "x"},
      {"plain", "plain"},
      {"", ""},
      // Bytes beside the marks stay, high bytes included.
      {std::string_view("\x04\x7F\x80\xFF\xFD", 5), std::string_view("\x04\x7F\x80\xFF\xFD", 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
    EXPECT_EQ(WithoutMarks(c.text), c.shown);
  }
}

}  // namespace
}  // namespace kalvor::ui
