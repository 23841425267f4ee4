// Whole journeys through the full screen, run on the scripted terminal: the
// keys, clicks and resizes of a script go through the class menu, the
// conversion screens, help, the notation list and Find, and each look checks
// the screen as the program showed it while it waited for the next key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/charset.h"
#include "screens/session.h"
#include "shell/help_topics.h"
#include "shell/main_screen.h"
#include "ui/fake_terminal.h"

namespace kalvor {
namespace {

using ui::FakeTerminal;
namespace key = ui::key;

// The list highlight, in every list: bright white on blue.
constexpr std::uint8_t kHighlight = 0x1F;

// Where the class menu shows item n: two columns of 19 on a 25-row screen.
constexpr int ClassRow(int item) {
  return 4 + (item - 1) % 19;
}
constexpr int ClassColumn(int item) {
  return item <= 19 ? 5 : 32;
}

class ScreenJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.storeNotation = [this](engine::Notation notation) { stored_.push_back(notation); };
  }
  // Every step of the script was taken, every look among them.
  void TearDown() override { EXPECT_EQ(terminal_.KeysLeft(), 0u) << terminal_.Dump(); }

  // Runs the full screen until the script runs out (false) or the user
  // leaves the program (true).
  bool Run() {
    try {
      const auto failure = shell::RunMainScreen(session_);
      EXPECT_FALSE(failure.has_value());
      return true;
    } catch (const FakeTerminal::ScriptEnded&) {
      return false;
    }
  }

  // A look that the screen shows `text` somewhere.
  static auto Shows(std::string text) {
    return [text](const FakeTerminal& t) {
      EXPECT_TRUE(t.Shows(text)) << text << "\n" << t.Dump();
    };
  }
  static auto ShowsNot(std::string text) {
    return [text](const FakeTerminal& t) {
      EXPECT_FALSE(t.Shows(text)) << text << "\n" << t.Dump();
    };
  }
  // A look that row `row` holds `text`.
  static auto RowHas(int row, std::string text) {
    return [row, text](const FakeTerminal& t) {
      EXPECT_NE(t.Row(row).find(text), std::string::npos) << text << "\n" << t.Dump();
    };
  }
  static auto Lit(int row, int col) {
    return [row, col](const FakeTerminal& t) {
      EXPECT_EQ(t.AttrAt(row, col).colour, kHighlight) << row << "," << col << "\n" << t.Dump();
    };
  }
  // The help window shows topic `topic`, by its name in its title.
  static auto HelpTopic(int topic) {
    const std::string name =
        ui::ToUtf8(shell::HelpTopics()[static_cast<std::size_t>(topic - 1)].name);
    return [name](const FakeTerminal& t) {
      EXPECT_NE(t.Row(9).find(" " + name + " "), std::string::npos) << name << "\n" << t.Dump();
      EXPECT_NE(t.Row(9).find("Help Index"), std::string::npos) << t.Dump();
    };
  }

  ui::Screen screen_;
  FakeTerminal terminal_{screen_};
  engine::Session session_{screen_};
  std::vector<engine::Notation> stored_;
};

TEST_F(ScreenJourney, ClassMenuMovesTypesAheadAndAltXLeaves) {
  terminal_.Look(Shows("◄► METRIC (SI) CONVERSION ◄►"))
      .Look(Shows("► CONVERSION CLASS ◄"))
      .Look(RowHas(22, "WORK"))
      .Look([](const FakeTerminal& t) {
        EXPECT_EQ(t.Text(1, 1, 1), "╒");
        EXPECT_EQ(t.Text(25, 80, 1), "╛");
        EXPECT_EQ(t.Text(25, 67, 9), " F3 Find ");
        // The see-through shadow keeps the main window's fill, dimmed.
        for (const auto& [row, col] : {std::pair{24, 10}, std::pair{10, 60}}) {
          EXPECT_EQ(t.Text(row, col, 1), "▓") << row << "," << col;
          EXPECT_EQ(t.AttrAt(row, col).colour, 0x08);
        }
      })
      .Look(Lit(ClassRow(1), ClassColumn(1)))
      .Press(key::kDown)
      .Look(Lit(ClassRow(2), ClassColumn(2)))
      .Type("TE")
      .Look(Lit(ClassRow(30), ClassColumn(30)))
      .Press(key::kEsc)  // the class menu stays
      .Look(Lit(ClassRow(30), ClassColumn(30)))
      .Press(key::kAltX);
  EXPECT_TRUE(Run());
}

TEST_F(ScreenJourney, OneListConvertsInTheSameWindow) {
  terminal_
      .Press(key::kEnter)  // ACCELERATION
      .Look(Shows("► CONVERT FROM ◄"))
      .Look(Shows("► ACCELERATION ◄"))
      .Press(key::kF2)  // only the class menu answers F2
      .Type("fr")
      .Press(key::kEnter)
      .Look(RowHas(14, "  free fall, standard (g)  "))
      .Look(Shows("► ENTER VALUE ◄"))
      .Type("1")
      .Press(key::kEnter)
      .Look(Shows("◄► CONVERT TO ◄►"))
      .Look(Shows("┌"))
      .Press(key::kUp)
      .Press(key::kEnter)
      .Look(RowHas(12, "  32.174048556  "))
      .Look(RowHas(14, "  feet per second squared (ft/s²)  "))
      .Press(key::kEnter)
      .Look(ShowsNot("STANDARD CONVERSION"))
      .Look(Lit(ClassRow(1), ClassColumn(1)));
  EXPECT_FALSE(Run());
  EXPECT_EQ(session_.enteredValue, 1.0L);
}

TEST_F(ScreenJourney, SubListOffersOnlyTheUnitsOfItsGroup) {
  terminal_.Type("EL")
      .Press(key::kEnter)
      .Look(Shows("► ELECTRICITY / MAGNETISM ◄"))
      .Type("gau")
      .Press(key::kEnter)
      .Type("1")
      .Press(key::kEnter)
      .Look(Shows("◄►  CONVERT TO  ◄►"))
      .Look(RowHas(11, "╘► ELECTRICITY / MAGNETI╛"))
      .Look(RowHas(8, " gamma "))
      .Look(RowHas(9, " gauss "))
      .Look(RowHas(10, " tesla (T) "))
      .Look(ShowsNot("abampere"))
      .Look(ShowsNot("weber"))
      .Press(key::kEnd)
      .Press(key::kEnter)
      .Look(RowHas(12, "  0.0001  "))
      .Look(RowHas(14, "  tesla (T)  "))
      .Press(key::kEnter)
      .Look(ShowsNot("CONVERT TO"))
      .Look(Lit(ClassRow(8), ClassColumn(8)));
  EXPECT_FALSE(Run());
}

TEST_F(ScreenJourney, TemperatureConvertsAndItsResultIsTheNextValue) {
  terminal_.Type("TE")
      .Press(key::kEnter)
      .Type("C")
      .Press(key::kEnter)
      .Type("100")
      .Press(key::kEnter)
      .Type("F")
      .Press(key::kEnter)
      .Look(RowHas(12, "  212.0000  "))
      .Look(RowHas(14, "  Fahrenheit (°F)  "))
      // Black on light grey, not the result colour.
      .Look([](const FakeTerminal& t) { EXPECT_EQ(t.AttrAt(12, 40).colour, 0x70); })
      .Press(key::kEnter)
      .Look([this](const FakeTerminal&) { EXPECT_EQ(session_.enteredValue, 212.0L); })
      // Below absolute zero is the floor, and the unit loses its marks.
      .Press(key::kEnter)
      .Type("F")
      .Press(key::kEnter)
      .Type("-500")
      .Press(key::kEnter)
      .Type("k")
      .Press(key::kEnter)
      .Look(RowHas(12, "  0.0000  "))
      .Look(RowHas(14, "  kelvin (°K)  "))
      .Press(key::kAltX);
  EXPECT_TRUE(Run());
}

TEST_F(ScreenJourney, MaterialDensityShowsFiveUnitsAndLeavesTheKeyToTheMenu) {
  terminal_.Type("MAT")
      .Press(key::kEnter)
      .Look(Shows("► APPROXIMATE ◄"))
      .Look(Shows("► MATERIAL DENSITY ◄"))
      .Type("Gold")
      .Press(key::kEnter)
      .Look(RowHas(7, "  Gold  "))
      .Look([](const FakeTerminal& t) {
        EXPECT_EQ(t.Text(18, 9, 7), "19.2930") << t.Dump();
        EXPECT_EQ(t.Text(18, 23, 8), "19293.00");
        EXPECT_EQ(t.Text(18, 37, 7), "1204.42");
        EXPECT_EQ(t.Text(18, 50, 6), "0.0518");
        EXPECT_EQ(t.Text(18, 66, 6), "  1.86");
        EXPECT_EQ(t.Text(15, 8, 66),
                  "   g/cm³        Kg/m³        lb/ft³      m³/tonne         ft³/ton ");
        EXPECT_EQ(t.AttrAt(18, 9).colour & 0x0F, 0x0A);
      })
      // Enter dismisses the display and, left pending, opens the class again.
      .Press(key::kEnter)
      .Look(ShowsNot("Weight per Unit Volume"))
      .Look(RowHas(5, "Acetylene (gas, STP)"))
      .Look(Lit(5, 11))
      // Esc leaves the class for the menu, still on MATERIAL DENSITY.
      .Press(key::kEsc)
      .Look(Shows("► CONVERSION CLASS ◄"))
      .Look(ShowsNot("Acetylene"))
      .Look(Lit(ClassRow(25), ClassColumn(25)))
      .Press(key::kAltX);
  EXPECT_TRUE(Run());
}

TEST_F(ScreenJourney, HelpShowsTheTopicOfEachPlace) {
  terminal_.Press(key::kDown)
      .Press(key::kF1)
      .Look(HelpTopic(2 + 18))  // the class menu: the class's topic
      .Press(key::kEsc)
      .Look(ShowsNot("Help Index"))
      .Press(key::kUp)
      .Press(key::kEnter)
      .Press(key::kF1)
      .Look(HelpTopic(4))  // the from-list
      .Press(key::kEsc)
      .Look(Shows("► CONVERT FROM ◄"))
      .Press(key::kEnter)
      .Press(key::kF1)
      .Look(HelpTopic(5))  // the value field
      .Press(key::kEsc)
      .Look(Shows("► ENTER VALUE ◄"))
      .Type("2")
      .Press(key::kEnter)
      .Press(key::kF1)
      .Look(HelpTopic(6))  // the to-list
      .Press(key::kEsc)
      .Look(Shows("◄► CONVERT TO ◄►"))
      .Press(key::kEnter)
      .Press(key::kF1)
      .Look(HelpTopic(7))  // the result
      .Press(key::kEsc)
      .Look(RowHas(12, "  2  "))
      .Press(key::kEnter)
      .Press(key::kF3)
      .Press(key::kF1)
      .Look(HelpTopic(static_cast<int>(ui::HelpTopic::kFind)))
      .Press(key::kEsc)
      .Press(key::kEsc)
      .Press(key::kF2)
      .Press(key::kF1)
      .Look(HelpTopic(static_cast<int>(ui::HelpTopic::kNotation)))
      .Press(key::kEsc)
      .Look(Shows("► NOTATION ◄"))
      .Press(key::kEsc)
      .Press(key::kF1)
      .Press(key::kAltX);  // Alt-X in help ends the program
  EXPECT_TRUE(Run());
}

TEST_F(ScreenJourney, NotationChosenIsStoredAndInForceAtOnce) {
  terminal_.Press(key::kF2)
      .Look(Shows("► NOTATION ◄"))
      .Look(Lit(11, 11))  // as shipped: ten notation, the second item
      .Press(key::kUp)
      .Press(key::kEnter)
      .Look(ShowsNot("NOTATION"))
      // 1E12 cm/s² to itself: above 1E+9, so scientific, in E notation.
      .Press(key::kEnter)
      .Press(key::kEnter)
      .Type("1E12")
      .Press(key::kEnter)
      .Press(key::kEnter)
      .Look(RowHas(12, "   1.00000000000E+0012  "));
  EXPECT_FALSE(Run());
  EXPECT_EQ(session_.notation, engine::Notation::kE);
  EXPECT_EQ(stored_, std::vector<engine::Notation>{engine::Notation::kE});
}

TEST_F(ScreenJourney, FindChoosesAUnitAndOpensItsClass) {
  terminal_.Press(key::kF3)
      .Look(Shows("► FIND UNIT ◄"))
      .Look([](const FakeTerminal& t) {
        EXPECT_FALSE(t.CursorHidden());
        EXPECT_EQ(t.Cursor(), std::make_pair(4, 5)) << t.Dump();
      })
      .Type("jute")
      .Look(Shows("yarns (spindles of jute)"))
      .Look(RowHas(4, "│ jute "))
      .Look([](const FakeTerminal& t) { EXPECT_EQ(t.Cursor(), std::make_pair(4, 9)); })
      .Press(key::kEnter)
      .Look(RowHas(14, "  yarns (spindles of jute)  "))
      .Look(Shows("► ENTER VALUE ◄"))
      .Type("1")
      .Press(key::kEnter)
      .Type("yard")
      .Press(key::kEnter)
      .Look(RowHas(12, "  14400  "))
      .Press(key::kEnter)
      .Look(ShowsNot("CONVERT TO"))
      .Look(Lit(ClassRow(16), ClassColumn(16)))  // LENGTH
      .Press(key::kF3)
      .Type("zzzz")
      .Look(Shows("No unit of any class matches."))
      .Press(key::kEsc)
      .Look(ShowsNot("FIND UNIT"));
  EXPECT_FALSE(Run());
}

TEST_F(ScreenJourney, RefusedStepsShowTheirMessageAndNoResult) {
  terminal_
      .Press(key::kEnter)  // ACCELERATION
      .Type("me")
      .Press(key::kEnter)
      .Type("-1")  // the from-step refuses a negative value
      .Press(key::kEnter)
      .Look(RowHas(13, "Cannot convert to values less than 9E-999..."))
      .Press(key::kEnter)
      .Look(ShowsNot("STANDARD CONVERSION"))
      .Look(Lit(ClassRow(1), ClassColumn(1)))
      // A quotient beyond the range: refused on the screen's row 12.
      .Press(key::kEnter)
      .Type("me")
      .Press(key::kEnter)
      .Type("9E+999")
      .Press(key::kEnter)
      .Press(key::kHome)  // cm/s²: / 0.01
      .Press(key::kEnter)
      .Look([](const FakeTerminal& t) {
        EXPECT_EQ(t.Text(12, 16, 47), "Cannot convert to values greater than 9E+999...")
            << t.Dump();
      })
      .Press(key::kEsc)
      .Look(ShowsNot("CONVERT TO"))
      .Look(ShowsNot("STANDARD CONVERSION"));
  EXPECT_FALSE(Run());
}

TEST_F(ScreenJourney, ABadNumberIsRefusedAndEditingGoesOn) {
  terminal_.Press(key::kEnter)
      .Press(key::kEnter)
      .Type("1E")
      .Press(key::kEnter)
      .Look(Shows("Invalid number"))
      .Look([](const FakeTerminal& t) { EXPECT_GE(t.Beeps(), 1); })
      .Press(key::kBackspace)
      .Look(ShowsNot("Invalid number"))
      .Press(key::kEnter)
      .Look(Shows("◄► CONVERT TO ◄►"));
  EXPECT_FALSE(Run());
}

TEST_F(ScreenJourney, TooSmallATerminalHidesTheWindowsUntilItGrows) {
  terminal_.Press(key::kEnter)
      .Press(key::kEnter)
      .Type("12")
      .Resize(70, 20)
      .Type("9")  // not taken while the terminal is too small
      .Look([](const FakeTerminal& t) {
        EXPECT_NE(t.TooSmallNotice().find("this one has 70 columns and 20 rows"),
                  std::string::npos);
        EXPECT_FALSE(t.Shows("ENTER VALUE")) << t.Dump();
      })
      .Resize(80, 25)
      .Look(Shows("► ENTER VALUE ◄"))
      .Look([](const FakeTerminal& t) {
        EXPECT_EQ(t.TooSmallNotice(), "");
        EXPECT_EQ(t.Text(12, 33, 3), "12 ") << t.Dump();
        EXPECT_EQ(t.Cursor(), std::make_pair(12, 35));
      })
      .Resize(100, 30)
      .Look([](const FakeTerminal& t) {
        EXPECT_EQ(t.Text(1, 100, 1), "╕") << t.Dump();
        EXPECT_EQ(t.Text(30, 100, 1), "╛");
      })
      .Resize(60, 20)
      .Press(key::kAltX);  // taken while too small: the program ends
  EXPECT_TRUE(Run());
}

TEST_F(ScreenJourney, MouseClicksChooseAndBackOut) {
  terminal_
      .Click(ClassRow(2), ClassColumn(2) + 2)  // a click highlights ANGLE
      .Look(Lit(ClassRow(2), ClassColumn(2)))
      .Click(ClassRow(2), ClassColumn(2) + 2)  // a second one opens it
      .Look(Shows("► ANGLE ◄"))
      .Click(10, 10, ui::MouseButton::kRight)  // the right button backs out
      .Look(ShowsNot("CONVERT FROM"))
      .Click(25, 69)  // the F3 label opens Find
      .Look(Shows("► FIND UNIT ◄"))
      .Press(key::kEsc)
      .Click(1, 5);  // the F1 label: help
  terminal_.Look(Shows("Help Index"));
  EXPECT_FALSE(Run());
}

}  // namespace
}  // namespace kalvor
