// The material density screen, through the terminal (temperature and the
// density display are also journeys on the scripted terminal).
#include <gtest/gtest.h>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

class SpecialScreens : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kalvor_.WaitForClassMenu()) << kalvor_->Dump(); }

  KalvorSession kalvor_;
};

TEST_F(SpecialScreens, MaterialDensityShowsFiveUnitsAndLeavesTheKeyToTheMenu) {
  kalvor_->Type("MAT");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForText("► APPROXIMATE ◄")) << kalvor_->Dump();
  ASSERT_TRUE(kalvor_->WaitForText("► MATERIAL DENSITY ◄")) << kalvor_->Dump();
  kalvor_->Type("Gold");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(18, "19.2930")) << kalvor_->Dump();
  EXPECT_EQ(kalvor_->Text(18, 9, 7), "19.2930");
  EXPECT_EQ(kalvor_->Text(18, 23, 8), "19293.00");
  EXPECT_EQ(kalvor_->Text(18, 37, 7), "1204.42");
  EXPECT_EQ(kalvor_->Text(18, 50, 6), "0.0518");
  EXPECT_EQ(kalvor_->Text(18, 66, 6), "  1.86");
  EXPECT_NE(kalvor_->Row(7).find("  Gold  "), std::string::npos) << kalvor_->Dump();
  EXPECT_EQ(kalvor_->Text(15, 8, 66),
            "   g/cm³        Kg/m³        lb/ft³      m³/tonne         ft³/ton ");
  EXPECT_EQ(kalvor_->At(18, 9).fg, kLightGreen);

  // Enter dismisses the display and, left pending, opens the class again:
  // the list from its first item.
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitFor([](const Terminal& t) {
    return t.Screen().find("Weight per Unit Volume") == std::string::npos &&
           t.Row(5).find("Acetylene (gas, STP)") != std::string::npos;
  })) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_.Highlighted(5, 11)) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
