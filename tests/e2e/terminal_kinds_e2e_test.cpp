// More kinds of terminal: the Linux console, a user who asked for no colour,
// a terminal larger than the smallest one, and one resized in mid-conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

// The class menu's item texts at (row, col), without the blanks around them.
std::string ItemAt(const Terminal& t, int row, int col) {
  std::string text = t.Text(row, col, 26);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(TerminalKinds, TheLinuxConsoleGetsItsEightColoursAndIsLeftCleared) {
  Options options;
  options.term = "linux";
  KalvorSession kalvor(options);
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(1, 1, 1), "╒") << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(3, 21, 20), "► CONVERSION CLASS ◄") << kalvor->Dump();

  // Eight colours: the bright foregrounds become bold on their dark twins.
  const Cell title = kalvor->At(1, 30);  // METRIC: black on light grey
  EXPECT_EQ(title.fg, kBlack);
  EXPECT_EQ(title.bg, kLightGrey);
  const Cell key = kalvor->At(1, 4);  // F1: light green on blue
  EXPECT_EQ(key.fg, 2);
  EXPECT_TRUE(key.bold);
  EXPECT_EQ(key.bg, kBlue);
  const Cell lit = kalvor->At(4, 6);  // the highlight: bright white on blue
  EXPECT_EQ(lit.fg, kLightGrey);
  EXPECT_TRUE(lit.bold);
  EXPECT_EQ(lit.bg, kBlue);

  // The console's own cursor keys move the highlight.
  kalvor->Press(Key::Down);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) { return t.At(5, 6).bg == kBlue; }))
      << kalvor->Dump();
  EXPECT_EQ(kalvor->At(4, 6).bg, kLightGrey) << kalvor->Dump();

  // The console has no second screen: the program leaves it blank, cursor home.
  kalvor->Press(Key::AltX);
  ASSERT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
  EXPECT_EQ(kalvor->Screen().find_first_not_of(" \n"), std::string::npos) << kalvor->Dump();
  EXPECT_EQ(kalvor->Cursor(), std::make_pair(1, 1)) << kalvor->Dump();
  EXPECT_TRUE(kalvor->CursorVisible());
}

TEST(TerminalKinds, NoColourMeansMonochromeAttributesOnEveryScreen) {
  Options options;
  options.env = {{"NO_COLOR", "1"}};
  KalvorSession kalvor(options);
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();

  auto no_colour_anywhere = [](const Terminal& t) {
    for (int row = 1; row <= t.Rows(); ++row) {
      for (int col = 1; col <= t.Cols(); ++col) {
        const Cell cell = t.At(row, col);
        if (cell.fg != -1 || cell.bg != -1) {
          ADD_FAILURE() << "colour at row " << row << " col " << col << ":\n" << t.Dump();
          return false;
        }
      }
    }
    return true;
  };
  // The highlight stands out by reverse or bold, not by colour.
  auto stands_out = [](const Terminal& t, int row, int col, int plain_row) {
    const Cell lit = t.At(row, col);
    const Cell plain = t.At(plain_row, col);
    return lit.reverse != plain.reverse || lit.bold != plain.bold;
  };

  EXPECT_TRUE(no_colour_anywhere(*kalvor));
  EXPECT_TRUE(stands_out(*kalvor, 4, 6, 5)) << kalvor->Dump();
  kalvor->Press(Key::Down);
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal& t) {
    return stands_out(t, 5, 6, 4) && stands_out(t, 5, 6, 6);
  })) << kalvor->Dump();

  // A unit list and the value field: still no colour.
  kalvor->Press(Key::Up);
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► CONVERT FROM ◄")) << kalvor->Dump();
  EXPECT_TRUE(no_colour_anywhere(*kalvor));
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► ENTER VALUE ◄")) << kalvor->Dump();
  kalvor->Pump(std::chrono::milliseconds(50));
  EXPECT_TRUE(no_colour_anywhere(*kalvor));

  kalvor->Press(Key::AltX);
  EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
}

TEST(TerminalKinds, ALargerTerminalGetsALargerFrameAndALongerClassMenu) {
  // The class names in menu order, read off the smallest screen: 19 a column.
  std::vector<std::string> classes;
  {
    KalvorSession small;
    ASSERT_TRUE(small.WaitForClassMenu()) << small->Dump();
    for (int col : {5, 32}) {
      for (int row = 4; row <= 22; ++row) classes.push_back(ItemAt(*small, row, col));
    }
    small->Press(Key::AltX);
    ASSERT_EQ(small->WaitExit(), 0);
  }
  ASSERT_EQ(classes.back(), "WORK");

  Options options;
  options.cols = 100;
  options.rows = 40;
  KalvorSession kalvor(options);
  ASSERT_TRUE(kalvor->WaitForRowText(40, "Alt-X")) << kalvor->Dump();
  ASSERT_TRUE(kalvor->WaitForRowText(38, "► INTERNATIONAL SYSTEM OF UNITS ◄")) << kalvor->Dump();

  // The frame runs along all four edges.
  EXPECT_EQ(kalvor->Text(1, 1, 1), "╒") << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(1, 100, 1), "╕") << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(40, 1, 1), "╘") << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(40, 100, 1), "╛") << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(20, 1, 1), "│") << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(20, 100, 1), "│") << kalvor->Dump();
  EXPECT_NE(kalvor->Row(1).find("F2 Options"), std::string::npos) << kalvor->Dump();

  // The menu reaches down to row 37: its left column holds one class a row
  // from row 4, the rest go on at the top of the right column.
  const int rows = 37 - 4 + 1;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    SCOPED_TRACE(classes[i]);
    const int item = static_cast<int>(i) + 1;
    const int row = 4 + (item - 1) % rows;
    const int col = item <= rows ? 5 : 32;
    EXPECT_EQ(ItemAt(*kalvor, row, col), classes[i]) << kalvor->Dump();
  }

  // The grown part is part of the list: End lights the last class, at the
  // top of the right column, and Left takes the highlight to the same row of
  // the left column.
  kalvor->Press(Key::End);
  const int last_row = 4 + (static_cast<int>(classes.size()) - 1) % rows;
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(last_row, 33); }))
      << kalvor->Dump();
  kalvor->Press(Key::Left);
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(last_row, 6); }))
      << kalvor->Dump();

  kalvor->Press(Key::AltX);
  EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
}

TEST(TerminalKinds, ShrinkingInTheValueFieldShowsAMessageAndGrowingGoesOnEditing) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::Enter);  // ACCELERATION
  ASSERT_TRUE(kalvor->WaitForText("► CONVERT FROM ◄")) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► ENTER VALUE ◄")) << kalvor->Dump();
  kalvor->Type("12");
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) { return t.Text(12, 33, 3) == "12 "; }))
      << kalvor->Dump();

  kalvor->Resize(70, 20);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) {
    return t.FlowingText().find("this one has 70 columns and 20 rows") != std::string::npos;
  })) << kalvor->Dump();
  EXPECT_EQ(kalvor->Screen().find("ENTER VALUE"), std::string::npos) << kalvor->Dump();

  kalvor->Resize(80, 25);
  ASSERT_TRUE(kalvor->WaitForText("► ENTER VALUE ◄")) << kalvor->Dump();
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) {
    return t.Text(12, 33, 3) == "12 " && t.Text(1, 1, 1) == "╒" && t.Text(25, 80, 1) == "╛";
  })) << kalvor->Dump();
  EXPECT_EQ(kalvor->FlowingText().find("this one has"), std::string::npos) << kalvor->Dump();
  EXPECT_EQ(kalvor->Cursor(), std::make_pair(12, 35)) << kalvor->Dump();

  // The same edit goes on: one more digit, and the value converts.
  kalvor->Type("3");
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) { return t.Text(12, 33, 4) == "123 "; }))
      << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("◄► CONVERT TO ◄►")) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► STANDARD CONVERSION ◄")) << kalvor->Dump();
  EXPECT_TRUE(kalvor->WaitForRowText(12, "  123  ")) << kalvor->Dump();

  kalvor->Press(Key::AltX);
  EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
}

TEST(TerminalKinds, TheCursorIsVisibleAfterLeavingAlsoWhenHelpTextScrolled) {
  // Curses scrolls the help text within a scroll region, saving and restoring
  // the cursor around it while the cursor is hidden. This terminal, like
  // others, keeps the cursor's visibility with the saved cursor, and has one
  // saved cursor for both screens: leaving the alternate screen brings back
  // whatever was saved last.
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::F1);
  ASSERT_TRUE(kalvor->WaitForText("PgDn for more")) << kalvor->Dump();
  const std::string first_line = kalvor->Row(10);
  kalvor->Press(Key::Down);
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal& t) { return t.Row(10) != first_line; }))
      << kalvor->Dump();
  kalvor->Press(Key::Esc);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) {
    return t.Screen().find("PgDn for more") == std::string::npos;
  })) << kalvor->Dump();
  kalvor->Press(Key::AltX);
  ASSERT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
  EXPECT_FALSE(kalvor->AltScreen());
  EXPECT_TRUE(kalvor->CursorVisible()) << kalvor->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
