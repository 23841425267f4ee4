// The temperature formulas and their display on the temperature screen, and
// the material density texts.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/temperature.h"
#include "core/conversion_core.h"
#include "core/material_density.h"
#include "core/temperature.h"

namespace kalvor::engine {
namespace {

// The text the temperature screen shows, or "none" when it refuses.
std::string Convert(int from, int to, long double value) {
  const auto result = ConvertScale(catalogue::kTemperatureScreen, from, to, value);
  if (!result) return "no such scale";
  return result->Accepted() ? result->shown.text : std::string("none");
}

TEST(TemperatureTest, ConversionsFloorsAndTexts) {
  const struct {
    int from;
    int to;
    long double value;
    const char* shown;
  } cases[] = {
      {kCelsius, kFahrenheit, 100, "212.0000"},
      {kCelsius, kFahrenheit, -40, "-40.0000"},
      {kCelsius, kKelvin, 0, "273.1500"},
      {kKelvin, kCelsius, 0, "-273.1500"},
      {kRankine, kKelvin, 491.67L, "273.1500"},
      {kRankine, kKelvin, 0, "0.0000"},
      {kKelvin, kRankine, 300, "540.0000"},
      {kFahrenheit, kRankine, 32, "491.6700"},
      {kRankine, kCelsius, 671.67L, "100.0000"},
      {kKelvin, kFahrenheit, 373.15L, "212.0000"},
      // Below absolute zero: the scale's floor, also for the same scale.
      {kCelsius, kCelsius, -500, "-273.1500"},
      {kCelsius, kKelvin, -300, "0.0000"},
      {kFahrenheit, kCelsius, -500, "-273.1500"},
      {kKelvin, kCelsius, -500, "-273.1500"},
      {kFahrenheit, kFahrenheit, -500, "-459.6700"},
      // Exactly the floor stays.
      {kCelsius, kCelsius, -273.15L, "-273.1500"},
      // Rounded half away from zero at the fourth decimal, a negative zero
      // keeping its sign.
      {kCelsius, kCelsius, 1.23455L, "1.2346"},
      {kCelsius, kCelsius, -1.23455L, "-1.2346"},
      {kCelsius, kCelsius, -0.00004L, "-0.0000"},
      {kCelsius, kCelsius, 0.00004L, "0.0000"},
      // From 1E36 on, 18 significant digits with an exponent.
      {kCelsius, kCelsius, 1E40L, " 1.00000000000000000E+0040"},
      {kCelsius, kFahrenheit, 1E36L, " 1.80000000000000000E+0036"},
      {kCelsius, kCelsius, 1E35L, "100000000000000000000000000000000000.0000"},
      // Beyond the extended range when multiplied by 1.8: no result; far
      // below absolute zero: the floor.
      {kCelsius, kFahrenheit, 1E4932L, "none"},
      {kKelvin, kRankine, 1E4932L, "none"},
      {kCelsius, kFahrenheit, -1E4932L, "-459.6700"},
      {kFahrenheit, kKelvin, 1E4932L, " 5.55555555555555556E+4931"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " of " << c.value);
    EXPECT_EQ(Convert(c.from, c.to, c.value), c.shown);
  }
  EXPECT_FALSE(ConvertTemperature(0, 1, 1, 0).has_value());
  EXPECT_FALSE(ConvertTemperature(1, 5, 1, 0).has_value());
}

// The four floors are one temperature: whatever lies at or below absolute
// zero on any scale shows on every scale exactly as 0 K does.
TEST(TemperatureTest, EveryScaleFloorsAtTheSameAbsoluteZero) {
  for (int to = kCelsius; to <= kKelvin; ++to) {
    const std::string zero = Convert(kKelvin, to, 0);
    for (int from = kCelsius; from <= kKelvin; ++from) {
      const long double lowest =
          catalogue::kTemperatureScreen.scales[static_cast<std::size_t>(from - 1)].floor;
      SCOPED_TRACE(testing::Message() << from << " -> " << to);
      EXPECT_EQ(Convert(from, to, lowest), zero) << "the floor of scale " << from;
      EXPECT_EQ(Convert(from, to, lowest - 1000), zero) << "below the floor of scale " << from;
    }
  }
}

// Every scale's absolute zero is the same temperature: the value at it is
// not below, the next a ten-thousandth lower is.
TEST(TemperatureTest, OneAbsoluteZeroForEveryScale) {
  const struct {
    int scale;
    long double zero;
  } cases[] = {{kCelsius, -273.15L}, {kFahrenheit, -459.67L}, {kRankine, 0}, {kKelvin, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale);
    EXPECT_FALSE(BelowAbsoluteZero(c.scale, c.zero));
    EXPECT_FALSE(BelowAbsoluteZero(c.scale, c.zero + 100));
    EXPECT_TRUE(BelowAbsoluteZero(c.scale, c.zero - 0.0001L));
    EXPECT_TRUE(BelowAbsoluteZero(c.scale, -1E4000L));
  }
}

TEST(TemperatureTest, FiveNinthsIsTheNearestExtendedValue) {
  // (50 - 32) x 5/9 is 10 only when 5/9 is held to the last bit.
  const auto ten = ConvertTemperature(kFahrenheit, kCelsius, 50, -273.15L);
  ASSERT_TRUE(ten.has_value());
  EXPECT_EQ(*ten, 18 * (5.0L / 9.0L));
}

TEST(MaterialDensityTest, FiveTextsInTheirMinimumWidths) {
  const struct {
    const char* name;
    long double density;
    std::array<const char*, 5> texts;
  } cases[] = {
      {"Gold", 19.293L, {"19.2930", "19293.00", "1204.42", "0.0518", "  1.86"}},
      {"Helium (gas, STP)", 0.0001769L, {" 0.0002", " 0.18", "0.01", "5652.9112", "202834.13"}},
      {"Acetylene (gas, STP)", 0.0011708L, {" 0.0012", " 1.17", "0.07", "854.1168", "30646.87"}},
      {"Water (4°C, max density)", 1.0L, {" 1.0000", "1000.00", "62.43", "1.0000", " 35.88"}},
      {"Beans (Jack's)", 0.0L, {" 0.0000", " 0.00", "0.00", "0.0000", "  0.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto texts = DensityTexts(c.density);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(texts[i], c.texts[i]) << "column " << i + 1;
  }
}

}  // namespace
}  // namespace kalvor::engine
