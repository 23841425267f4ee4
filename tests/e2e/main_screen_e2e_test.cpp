// The main screen and the class menu, as a person sees them.
#include <gtest/gtest.h>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

struct Placed {
  int row;
  int col;
  const char* text;
  int fg;
  int bg;
};

TEST(MainScreen, TitlesLabelsAndClassMenuAreInPlace) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();

  const Placed expected[] = {
      // The status labels on the frame, in their colours.
      {1, 3, " F1 ", kLightGreen, kBlue},
      {1, 7, "Help ", kRed, kBlue},
      {1, 67, " F2 ", kLightGreen, kBlue},
      {1, 71, "Options ", kRed, kBlue},
      {25, 3, " Alt-X ", kLightGreen, kBlue},
      {25, 10, "Exit ", kRed, kBlue},
      // Titles centred on the main window and the class menu.
      {1, 26, " ◄► METRIC (SI) CONVERSION ◄► ", kBlack, kLightGrey},
      {25, 38, " ◄►◄► ", kBlack, kLightGrey},
      {3, 21, "► CONVERSION CLASS ◄", kBlack, kLightGrey},
      {23, 15, "► INTERNATIONAL SYSTEM OF UNITS ◄", kBlack, kLightGrey},
      // Two columns of 19 classes, each item after one blank.
      {5, 5, "ANGLE", kBlack, kLightGrey},
      {22, 5, "MASS PER UNIT AREA", kBlack, kLightGrey},
      {4, 32, "MASS PER UNIT CAPACITY", kBlack, kLightGrey},
      {22, 32, "WORK", kBlack, kLightGrey},
  };
  for (const Placed& p : expected) {
    SCOPED_TRACE(p.text);
    const std::string text = p.text;
    // Cells, not bytes: count the UTF-8 characters of the expected text.
    int cells = 0;
    for (const char c : text) cells += (c & 0xC0) != 0x80;
    EXPECT_EQ(kalvor->Text(p.row, p.col, cells), text) << kalvor->Dump();
    const Cell cell = kalvor->At(p.row, p.col + 1);
    EXPECT_EQ(cell.fg, p.fg);
    EXPECT_EQ(cell.bg, p.bg);
  }
  // The frame runs along the screen's edges, shaded inside.
  EXPECT_EQ(kalvor->Text(1, 1, 1), "╒");
  EXPECT_EQ(kalvor->Text(25, 80, 1), "╛");
  EXPECT_EQ(kalvor->Text(2, 2, 3), "▓▓▓");
  // The first class starts highlighted.
  EXPECT_TRUE(kalvor.Highlighted(4, 5)) << kalvor->Dump();
}

TEST(MainScreen, TypingMovesTheHighlightAndEscDoesNothing) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Type("TE");
  // TEMPERATURE is item 30: right column, 11th row.
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(14, 32); }))
      << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(14, 32, 11), "TEMPERATURE");
  EXPECT_FALSE(kalvor.Highlighted(4, 5));

  // Esc leaves the menu where it was; arrows still move it.
  kalvor->Press(Key::Esc);
  kalvor->Press(Key::Down);
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(15, 32); }))
      << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(15, 32, 4), "TIME");
}

TEST(MainScreen, AltXLeavesWithTheTerminalAsItWas) {
  // A terminal whose modes nothing has touched, for comparison.
  Terminal untouched({"sleep", "5"});
  untouched.Pump(std::chrono::milliseconds(50));
  const termios before = untouched.TtyModes();

  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::AltX);
  ASSERT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();

  const termios after = kalvor->TtyModes();
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_FALSE(kalvor->AltScreen());
  EXPECT_TRUE(kalvor->CursorVisible());
}

TEST(MainScreen, ASmallTerminalIsToldSoAndTheMenuComesWhenItGrows) {
  Options small;
  small.cols = 60;
  small.rows = 20;
  KalvorSession kalvor(small);
  ASSERT_TRUE(kalvor->WaitForText("at least 80 columns and 25 rows")) << kalvor->Dump();
  kalvor->Resize(80, 25);
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();

  // Shrinking again hides the windows behind the message; growing brings
  // them back whole.
  kalvor->Resize(70, 24);
  ASSERT_TRUE(kalvor->WaitForText("Alt-X to leave")) << kalvor->Dump();
  kalvor->Resize(80, 25);
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  EXPECT_EQ(kalvor->Text(1, 1, 1), "╒");
  kalvor->Press(Key::AltX);
  EXPECT_EQ(kalvor->WaitExit(), 0);
}

}  // namespace
}  // namespace kalvor::e2e
