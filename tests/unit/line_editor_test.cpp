#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvor::ui {
namespace {

using Outcome = LineEditor::Outcome;

// The value field's characters and length.
constexpr std::string_view kNumber = " +-.0123456789Ee";
constexpr std::size_t kLength = 15;

// Keys in order: characters as typed, then other keys by their codes.
std::vector<KeyCode> Typed(std::string_view text) {
  std::vector<KeyCode> keys;
  for (const char c : text) keys.push_back(CharKey(c));
  return keys;
}
std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Case {
  const char* what;
  std::string start;
  std::vector<KeyCode> keys;
  std::string text;                 // after the keys
  std::size_t cursor;               // after the keys
  Outcome last = Outcome::kEdited;  // of the last key
};

TEST(LineEditorTest, KeysEditTheText) {
  using namespace key;
  const std::vector<Case> cases = {
      {"the first character replaces the text given", "12.5", Typed("7"), "7", 1},
      {"a key before typing keeps the text", "12.5", std::vector<KeyCode>{kLeft} + Typed("7"),
       "12.75", 4},
      {"Home, End and Right", "123",
       std::vector<KeyCode>{kHome, kRight} + Typed("9") + std::vector<KeyCode>{kEnd} + Typed("0"),
       "19230", 5},
      {"Right and Left stop at the ends", "12", {kRight, kHome, kLeft, kLeft}, "12", 0},
      {"Backspace and Delete", "12345", {kLeft, kLeft, kBackspace, kDelete}, "125", 2},
      {"Backspace at the start, Delete at the end",
       "12",
       {kHome, kBackspace, kEnd, kDelete},
       "12",
       2},
      {"a character the field does not take", "12", Typed("x"), "12", 2, Outcome::kIllegal},
      {"a character outside ASCII", "12", {kNonAscii}, "12", 2, Outcome::kIllegal},
      {"refused characters do not end the text given", "12", Typed("x7"), "7", 1},
      {"no room past the length", "", Typed("1234567890123456"), "123456789012345", 15,
       Outcome::kFull},
      {"keys the field does not know change nothing", "12", {kTab, kUp, kF2}, "12", 2},
      {"Ins types over", "12345", std::vector<KeyCode>{kHome, kInsert} + Typed("98"), "98345", 2},
      {"typing over goes on past the end", "12",
       std::vector<KeyCode>{kLeft, kInsert} + Typed("789"), "1789", 4},
      {"typing over a full text", "123456789012345",
       std::vector<KeyCode>{kHome, kInsert} + Typed("9"), "923456789012345", 1},
      {"typing over does not pass the length", "123456789012345",
       std::vector<KeyCode>{kInsert} + Typed("9"), "123456789012345", 15, Outcome::kFull},
      {"Ins again inserts", "12", std::vector<KeyCode>{kHome, kInsert, kInsert} + Typed("9"), "912",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineEditor editor(c.start, kLength, kNumber);
    Outcome last = Outcome::kEdited;
    for (const KeyCode key : c.keys) last = editor.Apply(key);
    EXPECT_EQ(editor.Text(), c.text);
    EXPECT_EQ(editor.Cursor(), c.cursor);
    EXPECT_EQ(last, c.last);
  }
}

TEST(LineEditorTest, TheTextIsPristineUntilAnEditAndInsertModeComesFirst) {
  LineEditor editor("12", kLength, kNumber);
  EXPECT_TRUE(editor.Pristine());
  EXPECT_FALSE(editor.Overwrite());
  editor.Apply(CharKey('x'));  // refused
  EXPECT_TRUE(editor.Pristine());
  editor.Apply(key::kInsert);
  EXPECT_FALSE(editor.Pristine());
  EXPECT_TRUE(editor.Overwrite());
}

TEST(LineEditorTest, AFieldScrollsAsLittleAsKeepsTheCursorInView) {
  struct Scroll {
    std::size_t first, cursor, width, shown;
  };
  const Scroll cases[] = {
      {0, 3, 4, 0},                      // in view
      {0, 4, 4, 1},                      // one past the last cell: one character on
      {0, 15, 4, 12},                    // the cursor past the end of a long text
      {12, 13, 4, 12}, {12, 11, 4, 11},  // left of the first cell: it becomes the first
      {12, 0, 4, 0},
  };
  for (const Scroll& c : cases) {
    SCOPED_TRACE(testing::Message() << "first " << c.first << ", cursor " << c.cursor);
    EXPECT_EQ(FirstShown(c.first, c.cursor, c.width), c.shown);
  }
}

}  // namespace
}  // namespace kalvor::ui
