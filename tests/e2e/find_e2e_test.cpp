// Finding a unit by its name: F3 in the class menu, the Find window, and the
// conversion it leads to.
#include <gtest/gtest.h>

#include <string>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

class Find : public ::testing::Test {
 protected:
  explicit Find(Options options = {}) : kalvor_(std::move(options)) {}
  // The class menu is complete, whatever the terminal's size.
  void SetUp() override {
    ASSERT_TRUE(kalvor_->WaitFor([](const Terminal& t) {
      return t.Screen().find(" WORK ") != std::string::npos &&
             t.Row(t.Rows()).find("Alt-X") != std::string::npos;
    })) << kalvor_->Dump();
  }

  bool OpenFind() {
    kalvor_->Press(Key::F3);
    return FindIsOpen();
  }
  bool FindIsOpen() {
    return kalvor_->WaitFor([](const Terminal& t) {
      return t.Row(3).find("► FIND UNIT ◄") != std::string::npos &&
             t.Row(t.Rows() - 2).find("► ALL CLASSES ◄") != std::string::npos;
    });
  }
  // The match on row `row` (the list's first row by default): its text
  // after the list's margin, its class right-aligned against the list's edge.
  bool MatchIs(std::string_view text, std::string_view classText, int row = 7) {
    return kalvor_->WaitFor([=](const Terminal& t) {
      const int classCol = t.Cols() - 5 - static_cast<int>(classText.size());
      return t.Text(row, 6, Cells(text)) == text &&
             t.Text(row, classCol, static_cast<int>(classText.size())) == classText;
    });
  }
  static int Cells(std::string_view utf8) {
    int cells = 0;
    for (const char c : utf8) cells += (c & 0xC0) != 0x80;
    return cells;
  }
  // The text cursor has come to rest at (row, col).
  bool CursorAt(int row, int col) {
    return kalvor_->WaitFor([=](const Terminal& t) {
      return t.CursorVisible() && t.Cursor() == std::make_pair(row, col);
    });
  }
  bool HighlightAt(int row, int col) {
    return kalvor_->WaitFor([&](const Terminal&) { return kalvor_.Highlighted(row, col); });
  }

  KalvorSession kalvor_;
};

// The bottom frame's label mirrors F2's on the top frame.
TEST_F(Find, TheLabelAndTheWindow) {
  EXPECT_EQ(kalvor_->Text(25, 67, 4), " F3 ") << kalvor_->Dump();
  EXPECT_EQ(kalvor_->Text(25, 71, 5), "Find ");
  for (const int col : {67, 71}) {
    const Cell top = kalvor_->At(1, col + 1);
    const Cell bottom = kalvor_->At(25, col + 1);
    EXPECT_EQ(bottom.fg, top.fg);
    EXPECT_EQ(bottom.bg, top.bg);
  }

  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  // An empty line lists every unit in class order, the cursor in the line.
  EXPECT_TRUE(MatchIs("centimetre per second squared (cm/s²)", "ACCELERATION")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitFor([&](const Terminal&) { return kalvor_.Highlighted(7, 8); }))
      << kalvor_->Dump();
  EXPECT_TRUE(CursorAt(4, 5)) << kalvor_->Dump();
  // The frame in the class menu's colours.
  EXPECT_EQ(kalvor_->Text(3, 3, 1), "╒");
  EXPECT_EQ(kalvor_->At(3, 3).bg, kLightGrey);
}

TEST_F(Find, TypeChooseEnterAValueAndConvert) {
  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  kalvor_->Type("jute");
  ASSERT_TRUE(MatchIs("yarns (spindles of jute)", "LENGTH")) << kalvor_->Dump();
  ASSERT_TRUE(kalvor_->WaitForRowText(4, "│ jute ")) << kalvor_->Dump();
  EXPECT_TRUE(CursorAt(4, 9)) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);

  // LENGTH opens as the class menu would, the unit chosen: straight to the value.
  ASSERT_TRUE(kalvor_->WaitForRowText(14, "  yarns (spindles of jute)  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForText("► ENTER VALUE ◄")) << kalvor_->Dump();
  kalvor_->Type("1");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForText("◄► CONVERT TO ◄►")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForText("► LENGTH ◄")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForText("yarns (spindles of jute)")) << kalvor_->Dump();
  kalvor_->Type("yard");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(12, "14400")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(14, "  yard (yd)  ")) << kalvor_->Dump();

  // The class menu comes back with the class highlighted.
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
  const int lengthRow = 4 + 15;  // item 16, LENGTH, in the left column
  EXPECT_TRUE(kalvor_->WaitFor([&](const Terminal& t) {
    return t.Screen().find("CONVERT TO") == std::string::npos &&
           t.Text(lengthRow, 5, 6) == "LENGTH" && kalvor_.Highlighted(lengthRow, 5);
  })) << kalvor_->Dump();
}

// Esc gives the class menu back exactly as it was, highlight included.
TEST_F(Find, EscGivesTheClassMenuBack) {
  kalvor_->Type("TE");
  ASSERT_TRUE(kalvor_->WaitFor([](const Terminal& t) {
    return t.At(14, 33).bg == kBlue;  // TEMPERATURE, item 30
  })) << kalvor_->Dump();
  const std::string before = kalvor_->Screen();
  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  kalvor_->Type("ohm");
  ASSERT_TRUE(MatchIs("ohm (Ω)", "ELECTRICITY / MAGNETISM")) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitFor([&](const Terminal& t) { return t.Screen() == before; }))
      << kalvor_->Dump();
  EXPECT_TRUE(HighlightAt(14, 33)) << kalvor_->Dump();
}

TEST_F(Find, AClickOnTheLabelOpensFind) {
  kalvor_->Click(25, 69);
  ASSERT_TRUE(FindIsOpen()) << kalvor_->Dump();
  // A click on a match highlights it, a second one chooses it.
  kalvor_->Type("kelvin");
  ASSERT_TRUE(MatchIs("kelvin (°K)", "TEMPERATURE")) << kalvor_->Dump();
  kalvor_->Click(8, 10);
  ASSERT_TRUE(kalvor_->WaitFor([](const Terminal& t) { return t.At(8, 10).bg == kBlue; }))
      << kalvor_->Dump();
  kalvor_->Click(7, 10);
  ASSERT_TRUE(kalvor_->WaitFor([](const Terminal& t) { return t.At(7, 10).bg == kBlue; }))
      << kalvor_->Dump();
  kalvor_->Click(7, 10);
  ASSERT_TRUE(kalvor_->WaitForRowText(14, "  kelvin (°K)  ")) << kalvor_->Dump();
  kalvor_->Type("0");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForText("► TEMPERATURE ◄")) << kalvor_->Dump();
  kalvor_->Type("C");
  kalvor_->Press(Key::Enter);
  EXPECT_TRUE(kalvor_->WaitForRowText(12, "  -273.1500  ")) << kalvor_->Dump();
}

// Editing keys work on the line, moving keys in the list; no match says so.
TEST_F(Find, TheLineAndTheListShareTheKeys) {
  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  kalvor_->Type("gallonx");
  ASSERT_TRUE(kalvor_->WaitForRowText(7, "│  No unit of any class matches.  ")) << kalvor_->Dump();
  kalvor_->Press(Key::Left);
  kalvor_->Press(Key::Delete);
  // "gallon" is the U.S. liquid gallon, as on the command line.
  ASSERT_TRUE(MatchIs("gallon (gal) (U.S. liquid)", "CAPACITY")) << kalvor_->Dump();
  EXPECT_TRUE(CursorAt(4, 11)) << kalvor_->Dump();
  for (int i = 0; i < 5; ++i) kalvor_->Press(Key::Left);
  kalvor_->Press(Key::Backspace);  // "allon": inside the gallons' names
  ASSERT_TRUE(kalvor_->WaitForRowText(4, "│ allon  ")) << kalvor_->Dump();
  EXPECT_TRUE(MatchIs("gallon (gal)", "ACCELERATION")) << kalvor_->Dump();
  EXPECT_TRUE(CursorAt(4, 5)) << kalvor_->Dump();
  kalvor_->Press(Key::End);
  kalvor_->Press(Key::Up);
  kalvor_->Press(Key::Home);
  kalvor_->Press(Key::Down);
  EXPECT_TRUE(kalvor_->WaitFor([](const Terminal& t) { return t.At(8, 10).bg == kBlue; }))
      << kalvor_->Dump();
  EXPECT_TRUE(CursorAt(4, 5)) << kalvor_->Dump();
  // Help on Find, and back to the window as it was.
  kalvor_->Press(Key::F1);
  ASSERT_TRUE(kalvor_->WaitForText("Finding a unit")) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  ASSERT_TRUE(kalvor_.WaitGone("Finding a unit")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(4, "│ allon  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitFor([](const Terminal& t) { return t.At(8, 10).bg == kBlue; }))
      << kalvor_->Dump();
  kalvor_->Press(Key::AltX);
  EXPECT_EQ(kalvor_->WaitExit(), 0);
}

// Typed µ, ² and Ω are the units' own signs; capitals as typed tell the
// millimetre from the megametre; the frame counts the matches.
TEST_F(Find, SignsAndCapitalsAsTyped) {
  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  kalvor_->Type("µm");
  ASSERT_TRUE(kalvor_->WaitForRowText(4, "│ µm ")) << kalvor_->Dump();
  EXPECT_TRUE(MatchIs("micrometre (µm)", "LENGTH")) << kalvor_->Dump();
  kalvor_->Press(Key::Backspace);
  kalvor_->Press(Key::Backspace);
  kalvor_->Type("Mm");
  EXPECT_TRUE(MatchIs("megametre (Mm)", "LENGTH")) << kalvor_->Dump();
  kalvor_->Press(Key::Backspace);
  kalvor_->Press(Key::Backspace);
  kalvor_->Type("mm");
  EXPECT_TRUE(MatchIs("millimetre (mm)", "LENGTH")) << kalvor_->Dump();
  kalvor_->Type("²");
  EXPECT_TRUE(MatchIs("square millimetres (mm²)", "AREA")) << kalvor_->Dump();
  // The count of matches on the bottom frame.
  EXPECT_TRUE(kalvor_->WaitFor([](const Terminal& t) {
    return t.Row(t.Rows() - 2).find(" match") != std::string::npos;
  })) << kalvor_->Dump();
  kalvor_->Press(Key::AltX);
  EXPECT_EQ(kalvor_->WaitExit(), 0);
}

// Under the no-match line, the units nearest to what was typed.
TEST_F(Find, NoMatchShowsTheClosest) {
  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  kalvor_->Type("kelvni");
  ASSERT_TRUE(kalvor_->WaitForRowText(7, "│  No unit of any class matches.  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(9, "The closest:")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(10, "kelvin (°K)")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitFor([](const Terminal& t) {
    return t.Row(t.Rows() - 2).find(" 0 matches ") != std::string::npos;
  })) << kalvor_->Dump();
  kalvor_->Press(Key::AltX);
  EXPECT_EQ(kalvor_->WaitExit(), 0);
}

TEST_F(Find, AMaterialShowsItsDensities) {
  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  kalvor_->Type("gold");
  ASSERT_TRUE(MatchIs("Gold", "MATERIAL DENSITY")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(18, "19.2930")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForText("  Gold  ")) << kalvor_->Dump();
}

class FindInALargeTerminal : public Find {
 protected:
  FindInALargeTerminal() : Find(Size(100, 40)) {}
  static Options Size(int cols, int rows) {
    Options options;
    options.cols = cols;
    options.rows = rows;
    return options;
  }
};

TEST_F(FindInALargeTerminal, TheWindowGrowsWithTheTerminal) {
  EXPECT_EQ(kalvor_->Text(40, 87, 9), " F3 Find ") << kalvor_->Dump();
  ASSERT_TRUE(OpenFind()) << kalvor_->Dump();
  // The frame from column 3 to 96 and row 3 to 38; the list fills it.
  EXPECT_EQ(kalvor_->Text(3, 3, 1), "╒") << kalvor_->Dump();
  EXPECT_EQ(kalvor_->Text(3, 96, 1), "╕") << kalvor_->Dump();
  EXPECT_EQ(kalvor_->Text(38, 96, 1), "╛") << kalvor_->Dump();
  EXPECT_TRUE(MatchIs("grade (to degrees)", "ANGLE", 21)) << kalvor_->Dump();
  EXPECT_EQ(kalvor_->Text(36, 91, 4), "AREA") << kalvor_->Dump();  // the 30th match
  kalvor_->Type("psi");
  ASSERT_TRUE(MatchIs("pounds per square inch (psi) (lb/in²)", "FORCE PER UNIT AREA"))
      << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(14, "  pounds per square inch (psi) (lb/in²)  "))
      << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForText("► ENTER VALUE ◄")) << kalvor_->Dump();
  kalvor_->Type("1");
  kalvor_->Press(Key::Enter);
  EXPECT_TRUE(kalvor_->WaitForText("► FORCE PER UNIT AREA ◄")) << kalvor_->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
