#include <gtest/gtest.h>

#include <string_view>

#include "cli/output_text.h"
#include "core/charset.h"

namespace kalvor::cli {
namespace {

using namespace kalvor::literals;

TEST(CommandLineOutputTest, WritesUtf8OrTheAsciiAKeyboardTypes) {
  const struct {
    std::string_view programText;
    std::string_view utf8;
    std::string_view ascii;
  } cases[] = {
      {"feet per second squared (ft/s²)"_pc, "feet per second squared (ft/s²)",
       "feet per second squared (ft/s^2)"},
      // A run of superscripts takes one caret.
      {"per second (s⁻¹)"_pc, "per second (s⁻¹)", "per second (s^-1)"},
      {"1.5 x 10⁻¹²"_pc, "1.5 x 10⁻¹²", "1.5 x 10^-12"},
      {"cubic metre (m³)"_pc, "cubic metre (m³)", "cubic metre (m^3)"},
      // The code page's own ² is a superscript too.
      {"m\xFD", "m²", "m^2"},
      {"microohm centimetre (µΩ∙cm)"_pc, "microohm centimetre (µΩ∙cm)",
       "microohm centimetre (uohm.cm)"},
      {"Celsius (°C)"_pc, "Celsius (°C)", "Celsius (degC)"},
      {"ft·lbf"_pc, "ft·lbf", "ft.lbf"},
      // Other characters take the screen's stand-in.
      {"Ångström"_pc, "Ångström", "Angstrom"},
      {"plain", "plain", "plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text: " << c.utf8);
    EXPECT_EQ(OutputText(c.programText, OutputCharset::kUtf8), c.utf8);
    EXPECT_EQ(OutputText(c.programText, OutputCharset::kAscii), c.ascii);
  }
}

}  // namespace
}  // namespace kalvor::cli
