// The main screen and the class menu, as a person sees them.
#include <gtest/gtest.h>

#include <string>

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
  const termios before = UntouchedModes();
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::AltX);
  ASSERT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
  EXPECT_TRUE(GaveTerminalBack(*kalvor, before)) << kalvor->Dump();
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

// The main window's frame along the edges of a screen of `cols` x `rows`, and
// the class menu in it.
bool WaitForScreenOfSize(Terminal& t, int cols, int rows) {
  return t.WaitFor([cols, rows](const Terminal& screen) {
    return screen.Text(1, 1, 1) == "╒" && screen.Text(1, cols, 1) == "╕" &&
           screen.Row(rows).find("Alt-X") != std::string::npos &&
           screen.Screen().find(" WORK ") != std::string::npos &&
           screen.Screen().find("at least") == std::string::npos;
  });
}

TEST(MainScreen, AScreenStartedLargeStaysUsableAsTheTerminalShrinksTo80x25) {
  Options large;
  large.cols = 200;
  large.rows = 60;
  KalvorSession kalvor(large);
  ASSERT_TRUE(WaitForScreenOfSize(*kalvor, 200, 60)) << kalvor->Dump();
  kalvor->Resize(100, 30);
  ASSERT_TRUE(WaitForScreenOfSize(*kalvor, 100, 30)) << kalvor->Dump();
  // The value window, shown as the terminal shrinks, keeps what it shows and
  // its field stays on top.
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► CONVERT FROM ◄")) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► ENTER VALUE ◄")) << kalvor->Dump();
  kalvor->Resize(80, 25);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) {
    return t.Text(1, 80, 1) == "╕" && t.Row(25).find("Alt-X") != std::string::npos &&
           t.Row(10).find("► ENTER VALUE ◄") != std::string::npos &&
           t.Row(14).find("centimetre per second squared") != std::string::npos;
  })) << kalvor->Dump();
  kalvor->Type("5");
  EXPECT_TRUE(kalvor->WaitFor([](const Terminal& t) { return t.Text(12, 33, 2) == "5 "; }))
      << kalvor->Dump();
  kalvor->Press(Key::Esc);
  EXPECT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  // Growing again gives the windows the room back.
  kalvor->Resize(120, 40);
  EXPECT_TRUE(WaitForScreenOfSize(*kalvor, 120, 40)) << kalvor->Dump();
}

TEST(MainScreen, AnAbsurdlyLargeTerminalIsDrawnAtTheLargestSize) {
  // The emulated screen is as large as the program draws; the program is
  // told far more.
  const struct {
    int toldCols, toldRows, cols, rows;
  } sizes[] = {{5000, 5000, 500, 200}, {65535, 30, 500, 30}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.toldCols << "x" << size.toldRows);
    Options options;
    options.cols = size.cols;
    options.rows = size.rows;
    options.toldCols = size.toldCols;
    options.toldRows = size.toldRows;
    KalvorSession kalvor(options);
    ASSERT_TRUE(WaitForScreenOfSize(*kalvor, size.cols, size.rows)) << kalvor->Dump();
    // And so after a resize to the largest size there is.
    kalvor->TellSize(65535, 65535);
    kalvor->Press(Key::Down);
    EXPECT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(5, 5); }))
        << kalvor->Dump();
    kalvor->Press(Key::AltX);
    EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
  }
}

}  // namespace
}  // namespace kalvor::e2e
