// Conversions driven through the terminal: the acceleration and angle screens.
#include <gtest/gtest.h>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

class Conversion : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kalvor_.WaitForClassMenu()) << kalvor_->Dump(); }

  bool WaitFor(std::string_view text) { return kalvor_->WaitForText(text); }
  bool WaitGone(std::string_view text) { return kalvor_.WaitGone(text); }

  KalvorSession kalvor_;
};

TEST_F(Conversion, SiUnitLosesItsMarksOutsideTheList) {
  ASSERT_TRUE(kalvor_.OpenClass(1)) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► CONVERT FROM ◄")) << kalvor_->Dump();
  kalvor_->Type("me");
  // The SI unit stands out: yellow on dark grey, the plain units white.
  ASSERT_TRUE(WaitFor("meter per second squared")) << kalvor_->Dump();
  kalvor_->Press(Key::Down);
  ASSERT_TRUE(kalvor_->WaitFor([](const Terminal& t) {
    const Cell cell = t.At(14, 22);
    return cell.text == "m" && cell.bg == kDarkGrey && cell.fg == 11;
  })) << kalvor_->Dump();
  kalvor_->Press(Key::Up);
  kalvor_->Press(Key::Enter);
  EXPECT_TRUE(kalvor_->WaitForRowText(14, "  meter per second squared (m/s²)  "))
      << kalvor_->Dump();
}

TEST_F(Conversion, EscInTheValueFieldAndInTheToListReturnsToTheClassMenu) {
  ASSERT_TRUE(kalvor_.OpenClass(1)) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor("► CONVERT FROM ◄")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitFor("► ENTER VALUE ◄")) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
  EXPECT_TRUE(WaitGone("CONVERT FROM")) << kalvor_->Dump();

  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitFor("► CONVERT FROM ◄")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitFor("► ENTER VALUE ◄")) << kalvor_->Dump();
  kalvor_->Type("5");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitFor("◄► CONVERT TO ◄►")) << kalvor_->Dump();
  kalvor_->Press(Key::Esc);
  ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
  EXPECT_TRUE(WaitGone("CONVERT TO")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_.Highlighted(4, 5)) << kalvor_->Dump();
}

TEST_F(Conversion, AltXInTheValueFieldEndsTheProgram) {
  ASSERT_TRUE(kalvor_.OpenClass(2)) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor(" CONVERT FROM ")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitFor("► ENTER VALUE ◄")) << kalvor_->Dump();
  kalvor_->Press(Key::AltX);
  EXPECT_EQ(kalvor_->WaitExit(), 0) << kalvor_->Dump();
}

struct DirectCase {
  const char* from;  // type-ahead to the from-unit
  const char* value;
  const char* shown;
  const char* unit;
};

TEST_F(Conversion, AngleGradesAndDegreesConvertAtOnce) {
  const DirectCase cases[] = {
      {"grade (", "100", "  90  ", "  degree (angular)  "},
      {"degree (a", "90", "  100  ", "  grade  "},
  };
  for (const DirectCase& c : cases) {
    SCOPED_TRACE(c.from);
    ASSERT_TRUE(kalvor_.OpenClass(2)) << kalvor_->Dump();
    ASSERT_TRUE(WaitFor(" CONVERT FROM ")) << kalvor_->Dump();
    EXPECT_TRUE(WaitGone("►  CONVERT FROM")) << kalvor_->Dump();
    kalvor_->Type(c.from);
    kalvor_->Press(Key::Enter);
    ASSERT_TRUE(WaitFor("► ENTER VALUE ◄")) << kalvor_->Dump();
    kalvor_->Type(c.value);
    kalvor_->Press(Key::Enter);
    ASSERT_TRUE(kalvor_->WaitForRowText(12, c.shown)) << kalvor_->Dump();
    EXPECT_TRUE(kalvor_->WaitForRowText(14, c.unit)) << kalvor_->Dump();
    kalvor_->Press(Key::Esc);
    ASSERT_TRUE(kalvor_.BackInClassMenu()) << kalvor_->Dump();
    kalvor_->Press(Key::Up);  // back to item 1 for the next case
  }
}

TEST_F(Conversion, AngleToListOffersTheFiveAngleUnits) {
  ASSERT_TRUE(kalvor_.OpenClass(2)) << kalvor_->Dump();
  ASSERT_TRUE(WaitFor(" CONVERT FROM ")) << kalvor_->Dump();
  kalvor_->Press(Key::Enter);  // degree (deg)
  ASSERT_TRUE(WaitFor("► ENTER VALUE ◄")) << kalvor_->Dump();
  kalvor_->Type("180");
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(WaitFor("◄► CONVERT TO ◄►")) << kalvor_->Dump();
  // The list was cut to five items and shrank to them; the terminal draws
  // from the top, so the rows above are complete once the frame's foot is.
  ASSERT_TRUE(kalvor_->WaitForRowText(13, "└")) << kalvor_->Dump();
  const std::string screen = kalvor_->Screen();
  EXPECT_NE(screen.find("radian (rad)"), std::string::npos);
  EXPECT_EQ(screen.find("grade (to degrees)"), std::string::npos) << kalvor_->Dump();
  EXPECT_EQ(screen.find("degree (angular)"), std::string::npos);

  kalvor_->Press(Key::End);
  kalvor_->Press(Key::Enter);
  ASSERT_TRUE(kalvor_->WaitForRowText(12, "  3.14159274  ")) << kalvor_->Dump();
  EXPECT_TRUE(kalvor_->WaitForRowText(14, "  radian (rad)  ")) << kalvor_->Dump();
}

}  // namespace
}  // namespace kalvor::e2e
