// Value entry, refused steps, result texts and help, through the terminal.
#include <gtest/gtest.h>

#include <string>

#include "core/charset.h"
#include "kalvor_session.h"
#include "shell/help_topics.h"

namespace kalvor::e2e {
namespace {

class Engine : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kalvor_.WaitForClassMenu()) << kalvor_->Dump(); }

  // From the class menu on ACCELERATION: chooses the from-unit by typing the
  // start of its name and enters `value`.
  void EnterAcceleration(std::string_view unit, std::string_view value) {
    ASSERT_TRUE(kalvor_.OpenClass(1)) << kalvor_->Dump();
    ASSERT_TRUE(kalvor_->WaitForText("► CONVERT FROM ◄")) << kalvor_->Dump();
    kalvor_->Type(unit);
    kalvor_->Press(Key::Enter);
    ASSERT_TRUE(kalvor_->WaitForText("► ENTER VALUE ◄")) << kalvor_->Dump();
    kalvor_->Type(value);
    kalvor_->Press(Key::Enter);
  }
  bool WaitGone(std::string_view text) { return kalvor_.WaitGone(text); }
  // The help window shows topic `topic` by its name in the title.
  bool WaitForHelpTopic(int topic) {
    const std::string name =
        ui::ToUtf8(shell::HelpTopics()[static_cast<std::size_t>(topic - 1)].name);
    return kalvor_->WaitForRowText(9, " " + name + " ") && kalvor_->WaitForRowText(9, "Help Index");
  }

  KalvorSession kalvor_;
};

TEST_F(Engine, ATextThatIsNotANumberIsRefusedAndEditingGoesOn) {
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForText("► CONVERT FROM ◄")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForText("► ENTER VALUE ◄")) << kalvor_->Dump();
  kalvor_->Type("x");
  ASSERT_TRUE(kalvor_->WaitForText("Illegal character entered")) << kalvor_->Dump();
  kalvor_->Type("1..2");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForText("Invalid number")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(12, "1..2")) << kalvor_->Dump();
  // Still editing: mend the text and go on.
  kalvor_->Press(Key::Backspace);
  kalvor_->Press(Key::Backspace);
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForText("◄► CONVERT TO ◄►")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  EXPECT_TRUE(kalvor_->WaitForRowText(12, "  1  ")) << kalvor_->Dump();
}

TEST_F(Engine, AProductBeyondTheRangeIsRefusedWithItsMessage) {
  EnterAcceleration("fr", "9E+999");  // x 9.80665
  ASSERT_TRUE(kalvor_->WaitForRowText(13, "Cannot convert to values greater than 9E+999..."))
      << kalvor_->Dump();
  // The dismissing key reaches the to-list, and the Esc behind it closes it.
  kalvor_->Press(Key::Down);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
  EXPECT_TRUE(WaitGone("CONVERT TO")) << kalvor_->Dump();
}

struct Dismissal {
  const char* name;
  Key key;
};

TEST_F(Engine, NoResultFollowsARefusedStep) {
  const Dismissal keys[] = {{"Enter", Key::Enter}, {"Esc", Key::Esc}};
  for (const Dismissal& dismissal : keys) {
    SCOPED_TRACE(dismissal.name);
    // A negative value: the from-step refuses it.
    EnterAcceleration("me", "-1");
    ASSERT_TRUE(kalvor_->WaitForRowText(13, "Cannot convert to values less than 9E-999..."))
        << kalvor_->Dump();
    kalvor_->Press(dismissal.key);
    ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
    EXPECT_TRUE(WaitGone("STANDARD CONVERSION")) << kalvor_->Dump();

    // A quotient beyond the range: the to-step refuses it, on the screen's row 12.
    EnterAcceleration("me", "9E+999");
    ASSERT_TRUE(kalvor_->WaitForText("◄► CONVERT TO ◄►")) << kalvor_->Dump();
    kalvor_->Press(Key::Home);  // cm/s²: / 0.01
    kalvor_->Press(Key::Enter);
    ASSERT_TRUE(kalvor_->WaitForRowText(12, "Cannot convert to values greater than 9E+999..."))
        << kalvor_->Dump();
    EXPECT_EQ(kalvor_->Text(12, 16, 6), "Cannot");
    kalvor_->Press(dismissal.key);
    ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
    EXPECT_TRUE(WaitGone("STANDARD CONVERSION")) << kalvor_->Dump();
  }
}

TEST_F(Engine, LargeResultsShowInTenNotationWithSuperscripts) {
  EnterAcceleration("ce", "1E12");
  ASSERT_TRUE(kalvor_->WaitForText("◄► CONVERT TO ◄►")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(12, "   1.00000000000 x 10¹²  ")) << kalvor_->Dump();
  const Cell number = kalvor_->At(12, 29);
  EXPECT_EQ(number.fg, kLightGreen);
  EXPECT_EQ(number.bg, kBlack);
  kalvor_->Press(Key::AltX);
  EXPECT_EQ(kalvor_->WaitExit(), 0) << kalvor_->Dump();
}

TEST_F(Engine, ALongTopicPagesWithItsIndicator) {
  kalvor_->Type("EL");
  kalvor_->Press(Key::F1);
  ASSERT_TRUE(WaitForHelpTopic(8 + 18)) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(19, "╣      PgDn for more ╠═╛")) << kalvor_->Dump();
  kalvor_->Press(Key::PageDown);
  EXPECT_TRUE(kalvor_->WaitForRowText(19, "╣ PgUp/PgDn for more ╠═╛")) << kalvor_->Dump();
  kalvor_->Press(Key::End);
  EXPECT_TRUE(kalvor_->WaitForRowText(19, "╣ PgUp      for more ╠═╛")) << kalvor_->Dump();
  kalvor_->Press(Key::Home);
  EXPECT_TRUE(kalvor_->WaitForRowText(19, "╣      PgDn for more ╠═╛")) << kalvor_->Dump();
}

TEST_F(Engine, TheHelpIndexLeadsToAnyTopic) {
  kalvor_->Press(Key::F1);
  ASSERT_TRUE(WaitForHelpTopic(19)) << kalvor_->Dump();
  kalvor_->Press(Key::F1);
  ASSERT_TRUE(kalvor_->WaitForText(" Help Index ")) << kalvor_->Dump();
  kalvor_->Press(Key::Home);
  kalvor_->Press(Key::Down);
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitForHelpTopic(2)) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  ASSERT_TRUE(WaitGone("Help Index")) << kalvor_->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
