// One-list screens driven through the terminal: a long list that scrolls
// sideways, and a screen shared by several classes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

class OneList : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kalvor_.WaitForClassMenu()) << kalvor_->Dump(); }

  bool WaitFor(std::string_view text) { return kalvor_->WaitForText(text); }
  bool OnScreen(std::string_view text) { return kalvor_->Screen().find(text) != std::string::npos; }

  KalvorSession kalvor_;
};

TEST_F(OneList, LengthReachesAUnitPastTheVisibleColumns) {
  ASSERT_TRUE(kalvor_.OpenClass(16, "LE")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► CONVERT FROM ◄")) << kalvor_->Dump();
  // The bottom title is drawn after the rows above it.
  ASSERT_TRUE(WaitFor("► LENGTH ◄")) << kalvor_->Dump();
  EXPECT_TRUE(OnScreen("angstrom")) << kalvor_->Dump();
  // The 81st and last unit lies three columns to the right.
  EXPECT_FALSE(OnScreen("yarns (spindles of jute)")) << kalvor_->Dump();

  kalvor_->Type("yarns (sp");
  ASSERT_TRUE(WaitFor("yarns (spindles of jute)")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitFor([](const Terminal& t) {
    return t.Screen().find("angstrom") == std::string::npos;
  })) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(14, "  yarns (spindles of jute)  ")) << kalvor_->Dump();
  kalvor_->Type("1");
  kalvor_->Press(Key::Enter);

  ASSERT_TRUE(WaitFor("◄► CONVERT TO ◄►")) << kalvor_->Dump();
  kalvor_->Type("yard");  // forward from the last item, round to "yard (yd)"
  kalvor_->Press(Key::Enter);
  // A spindle of jute yarn is 14,400 yards.
  ASSERT_TRUE(kalvor_->WaitForRowText(12, "  14400  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(14, "  yard (yd)  ")) << kalvor_->Dump();

  kalvor_->Press(Key::Enter);
  EXPECT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
}

TEST_F(OneList, PressureScreenShowsTheClassItWasOpenedFrom) {
  ASSERT_TRUE(kalvor_.OpenClass(27, "PR")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► CONVERT FROM ◄")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► PRESSURE ◄")) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();

  ASSERT_TRUE(kalvor_.OpenClass(29, "ST")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► CONVERT FROM ◄")) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► STRESS ◄")) << kalvor_->Dump();
  EXPECT_FALSE(OnScreen("► PRESSURE ◄")) << kalvor_->Dump();

  // The same units under the other class, and this screen's to-title.
  kalvor_->Type("kip");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(14, "  kip/in² (ksi)  ")) << kalvor_->Dump();
  kalvor_->Type("1");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitFor("◄►  CONVERT TO  ◄►")) << kalvor_->Dump();
  EXPECT_TRUE(WaitFor("► STRESS ◄")) << kalvor_->Dump();
  kalvor_->Type("kilop");  // round to "kilopascal (kpa)", the item above
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(12, "  6894.757  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(14, "  kilopascal (kpa)  ")) << kalvor_->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
