// The program on terminals unlike the usual one: fewer colours, none at all,
// no UTF-8; and the mouse.
#include <gtest/gtest.h>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

struct TerminalKind {
  const char* term;
  const char* locale;
  const char* corner;  // the main window's top-left corner
  const char* arrow;   // how the title's arrows come out
};

TEST(Terminals, EveryKindOfTerminalGetsAUsableScreen) {
  const TerminalKind kinds[] = {
      {"xterm", "C.UTF-8", "╒", "►"},     // eight colours
      {"vt100", "C.UTF-8", "╒", "►"},     // no colours
      {"xterm-256color", "C", "+", ">"},  // no UTF-8
  };
  for (const TerminalKind& kind : kinds) {
    SCOPED_TRACE(kind.term + std::string(" ") + kind.locale);
    Options options;
    options.term = kind.term;
    options.locale = kind.locale;
    KalvorSession kalvor(options);
    ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
    EXPECT_EQ(kalvor->Text(1, 1, 1), kind.corner) << kalvor->Dump();
    EXPECT_EQ(kalvor->Text(3, 21, 1), kind.arrow) << kalvor->Dump();

    // The highlight must stand out from the other items, whatever the
    // terminal can show.
    kalvor->Press(Key::Down);
    ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) {
      const Cell lit = t.At(5, 5);
      const Cell plain = t.At(4, 5);
      return lit.fg != plain.fg || lit.bg != plain.bg || lit.reverse != plain.reverse ||
             lit.bold != plain.bold;
    })) << kalvor->Dump();

    kalvor->Press(Key::AltX);
    EXPECT_EQ(kalvor->WaitExit(), 0);
  }
}

TEST(Terminals, AKeySequenceTheTerminalDoesNotDescribeIsIgnored) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► CONVERT FROM ◄")) << kalvor->Dump();
  // Another terminal's End and F13: not Esc, not typed letters.
  kalvor->Send("\033[4~\033[25~");
  kalvor->Press(Key::Down);
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(9, 22); }))
      << kalvor->Dump();
  EXPECT_TRUE(kalvor->WaitForText("► CONVERT FROM ◄")) << kalvor->Dump();
}

TEST(Terminals, ARightClickLeavesTheValueField) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► CONVERT FROM ◄")) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► ENTER VALUE ◄")) << kalvor->Dump();
  kalvor->Click(12, 40, 3);
  ASSERT_TRUE(kalvor.BackInClassMenu()) << kalvor->Dump();
}

TEST(Terminals, AClickHighlightsAndASecondClickChooses) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  ASSERT_TRUE(kalvor->MouseReporting());
  kalvor->Click(5, 10);  // ANGLE
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(5, 5); }))
      << kalvor->Dump();
  kalvor->Click(5, 10);
  ASSERT_TRUE(kalvor->WaitForText(" CONVERT FROM ")) << kalvor->Dump();
  // A right click backs out like Esc.
  kalvor->Click(9, 30, 3);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) {
    return t.Screen().find("CONVERT FROM") == std::string::npos;
  })) << kalvor->Dump();
  // The labels on the frame do what their keys do.
  kalvor->Click(1, 8);
  ASSERT_TRUE(kalvor->WaitForText("Help Index")) << kalvor->Dump();
  kalvor->Press(Key::Esc);
  kalvor->Click(25, 5);
  EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
