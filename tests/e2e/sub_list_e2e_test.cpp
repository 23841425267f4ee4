// Screens whose units go on in a to-list of their own quantity, driven
// through the terminal: electricity and magnetism, and the torque screen,
// which converts moments in its own window and moments per length in a list
// of their own.
#include <gtest/gtest.h>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

class SubList : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kalvor_.WaitForClassMenu()) << kalvor_->Dump(); }

  // Picks the from-unit by typing the start of its name and enters a value.
  void EnterValue(std::string_view typed, std::string_view unit, std::string_view value) {
    kalvor_->Type(typed);
    kalvor_->Press(Key::Enter);
    ASSERT_TRUE(WaitFor("► ENTER VALUE ◄")) << kalvor_->Dump();
    ASSERT_TRUE(kalvor_->WaitForRowText(14, unit)) << kalvor_->Dump();
    kalvor_->Type(value);
    kalvor_->Press(Key::Enter);
  }
  bool WaitFor(std::string_view text) { return kalvor_->WaitForText(text); }
  bool WaitGone(std::string_view text) { return kalvor_.WaitGone(text); }
  bool Shows(std::string_view text) { return kalvor_->Screen().find(text) != std::string::npos; }

  KalvorSession kalvor_;
};

TEST_F(SubList, EscInAToListReturnsToTheClassMenu) {
  ASSERT_TRUE(kalvor_.OpenClass(8, "EL")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► CONVERT FROM ◄")) << kalvor_->Dump();
  EnterValue("stath", "  stathenry  ", "2");
  ASSERT_TRUE(WaitFor("◄►  CONVERT TO  ◄►")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("henry (H)")) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  // Straight back, past the from-list, with the class still highlighted.
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
  EXPECT_FALSE(Shows("stathenry")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_.Highlighted(ClassRow(8), ClassColumn(8))) << kalvor_->Dump();
}

TEST_F(SubList, TorqueConvertsAMomentInItsOwnWindow) {
  ASSERT_TRUE(kalvor_.OpenClass(32, "TORQUE")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor(" CONVERT FROM ")) << kalvor_->Dump();
  EXPECT_TRUE(WaitFor("► TORQUE ◄")) << kalvor_->Dump();
  EnterValue("foot pound (", "  foot pound (lbf∙ft)  ", "1");

  // The same window, retitled and single-lined, cut to the thirteen moment
  // units, highlight on the from-unit.
  ASSERT_TRUE(WaitFor("◄►  CONVERT TO  ◄►")) << kalvor_->Dump();
  ASSERT_TRUE(kalvor_->WaitForRowText(21, "└")) << kalvor_->Dump();
  EXPECT_NE(kalvor_->Row(8).find(" dyne∙cm "), std::string::npos) << kalvor_->Dump();
  EXPECT_NE(kalvor_->Row(20).find(" watt second (W∙s) "), std::string::npos);
  EXPECT_FALSE(Shows("per inch")) << kalvor_->Dump();
  EXPECT_FALSE(Shows("per metre"));
  EXPECT_TRUE(kalvor_.Highlighted(9, 25)) << kalvor_->Dump();

  // End stops at the last moment unit, and type-ahead from there wraps round
  // to "inch pound (lbf∙in)": the moment-per-length units are out of reach.
  kalvor_->Press(Key::End);
  ASSERT_TRUE(kalvor_->WaitFor([&](const Terminal&) { return kalvor_.Highlighted(20, 25); }))
      << kalvor_->Dump();
  EXPECT_NE(kalvor_->Row(20).find(" watt second (W∙s) "), std::string::npos) << kalvor_->Dump();
  kalvor_->Type("inch p");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(12, "  12.00000354  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(14, "  inch pound (lbf∙in)  ")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
}

TEST_F(SubList, TorqueOpensAListOfItsOwnForAMomentPerLength) {
  ASSERT_TRUE(kalvor_.OpenClass(33, "TORQUE P")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor(" CONVERT FROM ")) << kalvor_->Dump();
  EXPECT_TRUE(WaitFor("► TORQUE PER UNIT LENGTH ◄")) << kalvor_->Dump();
  EnterValue("inch pound p", "  inch pound per inch (lbf∙in/in)  ", "1");

  ASSERT_TRUE(WaitFor("◄► CONVERT TO ◄►")) << kalvor_->Dump();
  ASSERT_TRUE(kalvor_->WaitForRowText(11, "╘")) << kalvor_->Dump();
  EXPECT_NE(kalvor_->Row(8).find(" foot pound per inch (lbf∙ft/in) "), std::string::npos)
      << kalvor_->Dump();
  EXPECT_NE(kalvor_->Row(9).find(" inch pound per inch (lbf∙in/in) "), std::string::npos);
  EXPECT_NE(kalvor_->Row(10).find(" newton metre per metre (N∙m/m) "), std::string::npos);
  EXPECT_FALSE(Shows("dyne∙cm")) << kalvor_->Dump();
  EXPECT_TRUE(Shows("► TORQUE PER UNIT LENGTH ◄")) << kalvor_->Dump();

  kalvor_->Press(Key::End);
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(12, "  4.448222  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(14, "  newton metre per metre (N∙m/m)  ")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
