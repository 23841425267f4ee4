// Input at the terminal boundary: a terminal that goes away, mouse reports of
// every form and size, characters outside ASCII, the notice of a terminal that
// shrank, and the value field's cursor.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

using namespace std::chrono_literals;

// From the class menu into ACCELERATION's value field.
void OpenValueField(KalvorSession& kalvor) {
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► CONVERT FROM ◄")) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("► ENTER VALUE ◄")) << kalvor->Dump();
}

// The value field holds `text` and nothing after it.
bool WaitForField(Terminal& t, const std::string& text) {
  const std::string shown = text + std::string(14 - text.size(), ' ');
  return t.WaitFor([&shown](const Terminal& screen) { return screen.Text(12, 33, 14) == shown; });
}

TEST(TerminalInput, ATerminalGoneWithoutAHangupEndsTheSession) {
  // Gone while the class menu waits for a key, and while the notice of a
  // terminal too small does.
  for (const int cols : {80, 60}) {
    SCOPED_TRACE(cols);
    Options options;
    options.controlling = false;  // no hangup comes
    options.cols = cols;
    KalvorSession kalvor(options);
    ASSERT_TRUE(cols < 80 ? kalvor->WaitForText("Alt-X to leave") : kalvor.WaitForClassMenu())
        << kalvor->Dump();
    kalvor->Vanish();
    const int status = kalvor->WaitExit(2s);
    EXPECT_NE(status, -1) << "still running";
    EXPECT_NE(status, 0);
  }
}

TEST(TerminalInput, AltXOnTheNoticeOfATerminalThatShrankLeavesAtOnce) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Resize(70, 24);
  ASSERT_TRUE(kalvor->WaitForText("Alt-X to leave")) << kalvor->Dump();
  kalvor->Press(Key::AltX);
  EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
}

TEST(TerminalInput, EveryMouseReportFormIsTakenWholeWhateverTheDescriptionNames) {
  // The first names the SGR form, the second the X10 form.
  for (const char* term : {"xterm-256color", "screen"}) {
    SCOPED_TRACE(term);
    Options options;
    options.term = term;
    KalvorSession kalvor(options);
    OpenValueField(kalvor);
    ASSERT_TRUE(kalvor->MouseReporting());
    // Left presses and releases on row 12, column 40, in the field, which
    // takes no left button, in the X10, SGR and urxvt forms: none of it is
    // typed. (X10 adds 32 to each number: "H" is 40, "," 12.)
    kalvor->Send("\033[M H,\033[M#H,\033[<0;40;12M\033[<0;40;12m\033[32;40;12M\033[35;40;12M");
    kalvor->Type("0");
    EXPECT_TRUE(WaitForField(*kalvor, "0")) << kalvor->Dump();
    // A right press in the X10 form backs out, as the right button does.
    kalvor->Send("\033[M\"H,\033[M#H,");
    ASSERT_TRUE(kalvor.WaitGone("CONVERT FROM")) << kalvor->Dump();
    // A left press on ANGLE in the urxvt form highlights it, a second one in
    // the SGR form chooses it.
    kalvor->Send("\033[32;10;5M\033[<0;10;5M");
    EXPECT_TRUE(kalvor->WaitForText(" CONVERT FROM ")) << kalvor->Dump();
  }
}

// Sends `first`, then, after a real pause, `rest`: a report a network split.
void SendSplit(Terminal& t, std::string_view first, std::chrono::milliseconds pause,
               std::string_view rest) {
  t.Send(first);
  std::this_thread::sleep_for(pause);
  t.Send(rest);
}

TEST(TerminalInput, AKeyOrMouseReportSplitByAPauseIsNeverTyped) {
  KalvorSession kalvor;
  OpenValueField(kalvor);
  // Left presses on row 12, column 40, in the field, which takes no left
  // button, in the SGR and the X10 form, each split by a pause: completed.
  SendSplit(*kalvor, "\033[<0;", 50ms, "40;12M");
  SendSplit(*kalvor, "\033[M", 50ms, " H,");
  // A rest that comes later than any terminal takes: dropped with the rest.
  SendSplit(*kalvor, "\033[1;", 600ms, "5A");
  kalvor->Type("0");
  EXPECT_TRUE(WaitForField(*kalvor, "0")) << kalvor->Dump();
  // An Esc whose Down comes after the Esc delay: the Esc acts, and the rest
  // is not typed into the class menu (B would go to BENDING MOMENT).
  SendSplit(*kalvor, "\033", 100ms, "OB");
  ASSERT_TRUE(kalvor.BackInClassMenu()) << kalvor->Dump();
  kalvor->Press(Key::Down);
  EXPECT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(5, 5); }))
      << kalvor->Dump();
}

TEST(TerminalInput, MouseReportsOffTheScreenOrBeyondAnyNumberAreIgnored) {
  KalvorSession kalvor;
  ASSERT_TRUE(kalvor.WaitForClassMenu()) << kalvor->Dump();
  kalvor->Send(
      "\033[<0;2147483648;5M"   // a column of 2^31
      "\033[<0;10;4294967301M"  // a row of 2^32 + 5
      "\033[<0;99999999999999999999;99999999999999999999M"
      "\033[2147483679;10;5M"  // a button of 2^31 in the urxvt form
      "\033[32;2147483647;2147483647M"
      "\033[<0;10;26M\033[<0;81;5M"  // just past the screen
      "\033[M \xff\xff");            // the largest X10 report, past the screen
  kalvor->Press(Key::Down);
  ASSERT_TRUE(kalvor->WaitFor([&](const Terminal&) { return kalvor.Highlighted(5, 5); }))
      << kalvor->Dump();
  EXPECT_TRUE(kalvor->Running());
}

TEST(TerminalInput, CharactersOutsideAsciiAreIllegalInTheValueField) {
  KalvorSession kalvor;
  OpenValueField(kalvor);
  kalvor->Type("12");
  for (const char* typed : {"é", "€", "\xff"}) {
    SCOPED_TRACE(typed);
    kalvor->Type(typed);
    ASSERT_TRUE(kalvor->WaitForText("Illegal character entered")) << kalvor->Dump();
    kalvor->Press(Key::End);
    ASSERT_TRUE(kalvor.WaitGone("Illegal character entered")) << kalvor->Dump();
  }
  EXPECT_TRUE(WaitForField(*kalvor, "12")) << kalvor->Dump();
}

TEST(TerminalInput, InsTypesOverWithAMoreVisibleCursorAndHelpGivesTheFieldBack) {
  KalvorSession kalvor;
  OpenValueField(kalvor);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) { return t.CursorVisible(); }))
      << kalvor->Dump();
  // Help hides the cursor while it shows, and gives it back.
  kalvor->Press(Key::F1);
  ASSERT_TRUE(kalvor->WaitForText("Help Index")) << kalvor->Dump();
  EXPECT_FALSE(kalvor->CursorVisible());
  kalvor->Press(Key::Esc);
  ASSERT_TRUE(kalvor.WaitGone("Help Index")) << kalvor->Dump();
  EXPECT_TRUE(kalvor->WaitFor([](const Terminal& t) { return t.CursorVisible(); }))
      << kalvor->Dump();
  EXPECT_FALSE(kalvor->CursorBlinking());

  kalvor->Type("123");
  kalvor->Press(Key::Home);
  kalvor->Press(Key::Insert);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) { return t.CursorBlinking(); }))
      << kalvor->Dump();
  kalvor->Type("9");
  EXPECT_TRUE(WaitForField(*kalvor, "923")) << kalvor->Dump();
  // Help gives back the cursor of typing over too.
  kalvor->Press(Key::F1);
  ASSERT_TRUE(kalvor->WaitForText("Help Index")) << kalvor->Dump();
  kalvor->Press(Key::Esc);
  ASSERT_TRUE(kalvor.WaitGone("Help Index")) << kalvor->Dump();
  EXPECT_TRUE(kalvor->WaitFor([](const Terminal& t) {
    return t.CursorVisible() && t.CursorBlinking();
  })) << kalvor->Dump();

  kalvor->Press(Key::Insert);
  ASSERT_TRUE(kalvor->WaitFor([](const Terminal& t) { return !t.CursorBlinking(); }))
      << kalvor->Dump();
  kalvor->Type("8");
  EXPECT_TRUE(WaitForField(*kalvor, "9823")) << kalvor->Dump();
  kalvor->Press(Key::Enter);
  ASSERT_TRUE(kalvor->WaitForText("◄► CONVERT TO ◄►")) << kalvor->Dump();
  kalvor->Press(Key::AltX);
  EXPECT_EQ(kalvor->WaitExit(), 0) << kalvor->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
