// The command line as a script sees it: exact outputs and exit statuses of
// the built program. The expected numbers were worked out apart from the
// program, in exact decimal arithmetic rounded as an 80-bit value is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/unit_names.h"
#include "cli/words.h"
#include "core/charset.h"
#include "run_program.h"
#include "test_files.h"

namespace kalvor::test {
namespace {

constexpr const char* kUtf8 = "C.UTF-8";
constexpr const char* kAscii = "C";

std::string Joined(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& a : arguments) joined += " [" + a + "]";
  return joined;
}

struct Case {
  std::vector<std::string> arguments;
  std::string out;
  std::string err;
  int status;
  const char* locale = kUtf8;
  std::string input = {};
};

void Check(const Case& c) {
  SCOPED_TRACE(testing::Message() << "kalvor" << Joined(c.arguments) << " (" << c.locale << ")");
  const ProgramRun run = RunProgram(KALVOR_BINARY, c.arguments, c.input, c.locale);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

TEST(CommandLineTest, ConvertsOneValue) {
  const Case cases[] = {
      {{"1", "g", "ft/s2"},
       "1 free fall, standard (g) = 32.174048556 feet per second squared (ft/s²)\n",
       "",
       0},
      // Without a terminal's UTF-8, the forms a keyboard types.
      {{"1", "g", "ft/s^2"},
       "1 free fall, standard (g) = 32.174048556 feet per second squared (ft/s^2)\n",
       "",
       0,
       kAscii},
      // g alone is free fall or gram: TO decides.
      {{"-t", "1", "g", "kg"}, "0.001\n", "", 0},
      {{"3", "foot", "inch", "--terse"}, "36\n", "", 0},
      // The value as typed; any length; a negative value is a value.
      {{"0.50000000000000000000", "m", "ft"},
       "0.50000000000000000000 metre (m) = 1.640419948 foot (ft)\n",
       "",
       0},
      {{"--", "-40", "C", "F"}, "-40 Celsius (°C) = -40.0000 Fahrenheit (°F)\n", "", 0},
      {{"-40", "C", "F"}, "-40 Celsius (°C) = -40.0000 Fahrenheit (°F)\n", "", 0},
      {{"300", "kelvin", "Fahrenheit"}, "300 kelvin (°K) = 80.3300 Fahrenheit (°F)\n", "", 0},
      // Absolute zero itself.
      {{"-273.15", "C", "K"}, "-273.15 Celsius (°C) = 0.0000 kelvin (°K)\n", "", 0},
      {{"-459.67", "degF", "degK"},
       "-459.67 Fahrenheit (degF) = 0.0000 kelvin (degK)\n",
       "",
       0,
       kAscii},
      // Scientific results in the notation asked for.
      {{"--notation", "e", "1E12", "m", "km"},
       "1E12 metre (m) = 1.00000000000E+0009 kilometre (km)\n",
       "",
       0},
      {{"--notation=ten", "-t", "1E12", "m", "km"}, "1.00000000000 x 10⁹\n", "", 0},
      {{"1E12", "m", "km"}, "1E12 metre (m) = 1.00000000000 x 10⁹ kilometre (km)\n", "", 0},
      {{"--notation", "ten", "-t", "1E12", "m", "km"}, "1.00000000000 x 10^9\n", "", 0, kAscii},
      // A direct conversion of the angle screen.
      {{"100", "grade (to degrees)", "degree (angular)"},
       "100 grade (to degrees) = 90 degree (angular)\n",
       "",
       0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CommandLineTest, ConvertsIntoEveryUnitOffered) {
  const Case cases[] = {
      // The angle screen's to-phase is its first five items.
      {{"1", "radian"},
       "1 radian (rad) =\n"
       "    57.295777937 degree (deg)\n"
       "  3437.746755016 minute (min)\n"
       "206264.80671915  second (s)\n"
       "    63.661990481 grade\n"
       "     1           radian (rad)\n",
       "",
       0},
      {{"-t", "100", "degree (angular)"}, "111.111111111\n", "", 0},
      {{"100", "Celsius"},
       "100 Celsius (°C) =\n"
       "100.0000 Celsius (°C)\n"
       "212.0000 Fahrenheit (°F)\n"
       "671.6700 Rankine (°R)\n"
       "373.1500 kelvin (°K)\n",
       "",
       0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CommandLineTest, TiesGoToTheUnitMeant) {
  const Case cases[] = {
      // The capitals typed: petametre and picometre.
      {{"--notation", "e", "-t", "1", "Pm", "pm"}, "1.00000000000E+0027\n", "", 0},
      // The plain foot before foot (ft) (U.S. survey); metre (m), the SI unit,
      // before millimicrons (m ).
      {{"-t", "1", "foot", "m"}, "0.3048\n", "", 0},
      // Words of the class tell TIME's second from ANGLE's.
      {{"-t", "3600", "time second (s)", "hour (h) (mean solar)"}, "1\n", "", 0},
  };
  for (const Case& c : cases) Check(c);
}

// Names as people type them: each of these once gave another unit with
// exit status 0. The result line names the unit taken.
TEST(CommandLineTest, NamesMeanTheUnitsMeant) {
  const Case cases[] = {
      {{"1", "eV", "J"}, "1 electronvolt = 1.60219000000 x 10⁻¹⁹ joule (J)\n", "", 0},
      {{"1", "Ah", "C"}, "1 ampere hour (amp-hr) = 3600 coulomb (C)\n", "", 0},
      {{"1", "day", "s"}, "1 day (d) (mean solar) = 86400 second (s)\n", "", 0},
      {{"1", "ct", "g"}, "1 carat (c) (metric) = 0.2 gram (g)\n", "", 0},
      {{"1", "Em", "m"}, "1 exametre (Em) = 1.00000000000 x 10¹⁸ metre (m)\n", "", 0},
      {{"1", "km2", "sq mi"},
       "1 square kilometres (km²) = 0.386102175 square miles (mi²) (international)\n",
       "",
       0},
      {{"-t", "100", "F", "C"}, "37.7778\n", "", 0},
      {{"-t", "60", "mph", "km/h"}, "96.560632275\n", "", 0},
      {{"1", "gallon", "liter"}, "1 gallon (gal) (U.S. liquid) = 3.7854118 litre (L)\n", "", 0},
      {{"-t", "5", "feet", "m"}, "1.524\n", "", 0},
      {{"1", "oz", "ml"}, "1 ounce (oz) (U.S. fluid) = 29.57353 millilitre (mL)\n", "", 0},
      {{"1", "µm", "nm"}, "1 micrometre (µm) = 1000 nanometre (nm)\n", "", 0},
      {{"-t", "1", "kWh", "J"}, "3600000\n", "", 0},
      // A product's factors in another order, each time the same unit.
      {{"-t", "1", "h.kW", "J"}, "3600000\n", "", 0},
      {{"-t", "1", "lbf*in", "N m"}, "0.1129848\n", "", 0},
  };
  for (const Case& c : cases) Check(c);
  // Whatever lines came before.
  Check({{"-t", "-"}, "3600000\n3600000\n", "", 0, kUtf8, "1 kW.h J\n1 h.kW J\n"});
}

TEST(CommandLineTest, RefusesAsTheProgramDoes) {
  const Case cases[] = {
      {{"-5", "m", "ft"}, "", "kalvor: Cannot convert to values less than 9E-999...\n", 1},
      {{"1E999", "km", "pm"}, "", "kalvor: Cannot convert to values greater than 9E+999...\n", 1},
      {{"1x", "m", "ft"}, "", "kalvor: not a number: '1x'\n", 2},
      // Numbers beyond the extended range, as refused conversions.
      {{"1E5000", "m", "ft"}, "", "kalvor: Cannot convert to values greater than 9E+999...\n", 1},
      {{"--", "-1E5000", "m"}, "", "kalvor: Cannot convert to values less than 9E-999...\n", 1},
      {{"1E-5000", "m", "ft"}, "", "kalvor: Cannot convert to values less than 9E-999...\n", 1},
  };
  for (const Case& c : cases) Check(c);

  // Below absolute zero on each scale, converted or tabled: refused, not
  // held at the floor.
  const std::vector<std::string> belowZero[] = {
      {"-273.16", "Celsius", "K"}, {"-459.68", "Fahrenheit", "C"},
      {"-0.0001", "Rankine", "K"}, {"-0.0001", "kelvin", "C"},
      {"-500", "Celsius"},         {"-1E4000", "degK"},
  };
  for (const auto& arguments : belowZero) {
    std::vector<std::string> command = {"--"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Check({command, "", "kalvor: Cannot convert to values less than 9E-999...\n", 1});
  }
}

// What -t prints is a number strtod, awk and spreadsheets read: E notation
// whatever the stored notation (ten, as built), unless one is asked for.
TEST(CommandLineTest, TerseNumbersReadAsNumbers) {
  const Case cases[] = {
      {{"-t", "1", "micron", "m"}, "1.00000000000E-0006\n", "", 0},
      {{"-t", "1E12", "m", "km"}, "1.00000000000E+0009\n", "", 0},
      {{"-t", "1E12", "m", "km"}, "1.00000000000E+0009\n", "", 0, kAscii},
      {{"-t", "--", "-40", "C", "F"}, "-40.0000\n", "", 0},
      {{"-t", "1E40", "K", "C"}, "1.00000000000000000E+0040\n", "", 0},
      {{"-t", "1", "radian"},
       "57.295777937\n3437.746755016\n206264.80671915\n63.661990481\n1\n",
       "",
       0},
  };
  // The grammar the manual page gives.
  const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(E[+-][0-9]{4})?)");
  for (const Case& c : cases) {
    Check(c);
    std::istringstream lines(c.out);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(std::regex_match(line, number)) << line;
      char* end = nullptr;
      std::strtod(line.c_str(), &end);
      EXPECT_EQ(*end, '\0') << line;
    }
  }
}

// Whatever was typed, a message shows it as one line of printable text, cut
// to 80 characters: no escape sequence reaches the terminal and no name
// forges a line of its own.
TEST(CommandLineTest, MessagesShowWhatWasTypedEscapedAndCut) {
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string firstLine;
    const char* locale = kUtf8;
  } cases[] = {
      {{"\x1b]0;pwned\a", "m", "ft"}, "", "kalvor: not a number: '\\x1b]0;pwned\\x07'"},
      {{"1", "m\xff\xfe", "ft"}, "", "kalvor: no unit is named 'm\\xff\\xfe'"},
      {{"1", "a\nkalvor: forged", "m"},
       "",
       "kalvor: no unit is named 'a\\x0akalvor: forged'; the closest are:"},
      {{"1", "\xc2\xb5qqq", "m"},
       "",
       "kalvor: no unit is named '\\xc2\\xb5qqq'; the closest are:",
       kAscii},
      {{"--list", "\x1b[2J"}, "", "kalvor: no class is named '\\x1b[2J' (kalvor --list)"},
      {{"-t", "-"}, std::string("1\0 m ft\n", 8), "kalvor: line 1: not a number: '1\\x00'"},
      // A clipboard write in a batch line.
      {{"-"},
       "1 \x1b]52;c;aGk=\a ft\n",
       "kalvor: line 1: no unit is named '\\x1b]52;c;aGk=\\x07'; the closest are:"},
      // A value of a megabyte.
      {{"-t", "-"},
       std::string(1 << 20, 'x') + " m ft\n",
       "kalvor: line 1: not a number: '" + std::string(80, 'x') + "...'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstLine);
    const ProgramRun run = RunProgram(KALVOR_BINARY, c.arguments, c.input, c.locale);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    EXPECT_EQ(std::count_if(run.err.begin(), run.err.end(),
                            [](char b) { return (b >= 0 && b < 0x20 && b != '\n') || b == 0x7f; }),
              0);
    EXPECT_NE(run.status, 0);
  }
}

TEST(CommandLineTest, NamesThatPickNoSingleUnit) {
  const Case cases[] = {
      {{"1", "g"},
       "",
       "kalvor: 'g' names several units:\n"
       "  ACCELERATION: free fall, standard (g)\n"
       "  MASS: gram (g)\n",
       2},
      // Variants of one name with no default: the long and the short.
      {{"1", "cwt", "kg"},
       "",
       "kalvor: 'cwt' names several units:\n"
       "  MASS: hundredweight (cwt) (long)\n"
       "  MASS: hundredweight (cwt) (short)\n",
       2},
      {{"1", "kg", "m"},
       "",
       "kalvor: cannot convert kilogram (kg) (MASS) to metre (m) (LENGTH)\n",
       2},
      // A name longer than any unit's is cut and gets no suggestions, whose
      // search would grow with its length.
      {{"1", std::string(100000, 'a'), "m"},
       "",
       "kalvor: no unit is named '" + std::string(80, 'a') + "...'\n",
       2},
      {{"1", "gold", "kg"},
       "",
       "kalvor: Gold is a material, not a unit: kalvor --material 'gold' shows its densities\n",
       2},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CommandLineTest, MaterialsAndLists) {
  const Case cases[] = {
      {{"--material", "gold"},
       "Gold\n"
       "   19.2930 g/cm³\n"
       "19293.00   Kg/m³\n"
       " 1204.42   lb/ft³\n"
       "    0.0518 m³/tonne\n"
       "    1.86   ft³/ton\n",
       "",
       0},
      {{"--list", "temperature"},
       "Celsius (degC) (SI)\nFahrenheit (degF)\nRankine (degR)\nkelvin (degK) (SI)\n",
       "",
       0,
       kAscii},
      {{"--list", "mass", "per", "unit"},
       "",
       "kalvor: 'mass per unit' names several classes:\n"
       "  MASS PER UNIT AREA\n"
       "  MASS PER UNIT CAPACITY\n"
       "  MASS PER UNIT LENGTH\n"
       "  MASS PER UNIT TIME\n"
       "  MASS PER UNIT VOLUME\n",
       2},
      // A material by whole words only: several are listed, none is picked.
      {{"--material", "stone"},
       "",
       "kalvor: 'stone' names several materials:\n"
       "  MATERIAL DENSITY: Stone (basalt)\n"
       "  MATERIAL DENSITY: Stone (bath)\n"
       "  MATERIAL DENSITY: Stone (crushed)\n"
       "  MATERIAL DENSITY: Stone (granite)\n"
       "  MATERIAL DENSITY: Stone (Kentish rag)\n"
       "  MATERIAL DENSITY: Stone (limestone)\n"
       "  MATERIAL DENSITY: Stone (Portland)\n"
       "  MATERIAL DENSITY: Stone (Purbeck)\n"
       "  MATERIAL DENSITY: Stone (sandstone)\n"
       "  MATERIAL DENSITY: Stone (traprock)\n"
       "  and 1 more\n",
       2},
      // Wh is no word of Wheat.
      {{"--material", "Wh"},
       "",
       "kalvor: no material is named 'Wh'; the closest are:\n"
       "  MATERIAL DENSITY: Ash (European)\n"
       "  MATERIAL DENSITY: Brewer's grain (wet)\n"
       "  MATERIAL DENSITY: Clay (wet)\n"
       "  MATERIAL DENSITY: Hops (wet)\n"
       "  MATERIAL DENSITY: Hydrogen peroxide (6%)\n",
       2},
      {{"--version"}, std::string("kalvor ") + KALVOR_VERSION + "\n", "", 0},
  };
  for (const Case& c : cases) Check(c);

  const ProgramRun classes = RunProgram(KALVOR_BINARY, {"--list"});
  EXPECT_EQ(classes.status, 0);
  EXPECT_EQ(std::count(classes.out.begin(), classes.out.end(), '\n'), 38);
  EXPECT_TRUE(classes.out.starts_with("ACCELERATION\nANGLE\n")) << classes.out;
  EXPECT_TRUE(classes.out.ends_with("VOLUME PER UNIT TIME\nWORK\n")) << classes.out;
}

// A bad line prints an empty line when terse, so that the results stay in
// step with the lines.
TEST(CommandLineTest, BatchGoesOnAfterABadLine) {
  Check({{"-t", "-"},
         "32.174048556\n6.56167979\n\n\n\n36\n",
         "kalvor: line 5: unbalanced quote or backslash at the end\n"
         "kalvor: line 6: Cannot convert to values less than 9E-999...\n"
         "kalvor: line 7: expected VALUE FROM TO, found 2 words\n",
         1,
         kUtf8,
         "1 \"free fall\" ft/s2\n"
         "2 m 'ft'\n"
         "# a comment, then a blank line\n"
         "\n"
         "1 \"m ft\n"
         "-1 m ft\n"
         "1 m\n"
         "3 foot inch"});
  Check({{"--batch"},
         "1 free fall, standard (g) = 32.174048556 feet per second squared (ft/s²)\n",
         "",
         0,
         kUtf8,
         "1 g ft/s2\n"});
  // Without -t, the message alone; a byte-order mark before the first line
  // is passed over.
  Check({{"-"},
         "1 metre (m) = 3.280839895 foot (ft)\n3 metre (m) = 9.842519685 foot (ft)\n",
         "kalvor: line 2: not a number: 'x'\n",
         1,
         kUtf8,
         "\xEF\xBB\xBF"
         "1 m ft\nx m ft\n3 m ft\n"});
}

TEST(CommandLineTest, UsageErrorsGoToStandardErrorWithTheUsage) {
  const struct {
    std::vector<std::string> arguments;
    std::string firstLine;
  } cases[] = {
      {{"-x", "1", "m", "ft"}, "kalvor: unknown option '-x'"},
      {{"1"}, "kalvor: missing unit FROM after '1'"},
      {{"1", "free", "fall", "ft/s2"},
       "kalvor: too many arguments from 'ft/s2' on (quote a unit name of several words)"},
      {{"--notation", "x", "1", "m", "ft"}, "kalvor: --notation takes e or ten, not 'x'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const ProgramRun run = RunProgram(KALVOR_BINARY, c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.firstLine + "\nUsage: kalvor\n")) << run.err;
  }
  const ProgramRun help = RunProgram(KALVOR_BINARY, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: kalvor\n")) << help.out;
}

// The options --help names are those the manual page describes.
TEST(CommandLineTest, HelpAndManualPageAgree) {
  const ProgramRun help = RunProgram(KALVOR_BINARY, {"--help"});
  const std::string text = test::ReadFile(KALVOR_MANUAL);
  const auto from = text.find(".SH OPTIONS");
  ASSERT_NE(from, std::string::npos);
  const std::string options = text.substr(from, text.find(".SH", from + 1) - from);

  const auto optionsIn = [](const std::string& source, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), pattern);
         it != std::sregex_iterator(); ++it) {
      std::string name = (*it)[1];
      name.erase(std::remove(name.begin(), name.end(), '\\'), name.end());
      found.insert(name);
    }
    return found;
  };
  const std::set<std::string> inHelp = optionsIn(help.out, std::regex(R"(\s(--?[a-z]+)\b)"));
  const std::set<std::string> inManual = optionsIn(options, std::regex(R"((\\-(?:\\-)?[a-z]+))"));
  EXPECT_EQ(inHelp, inManual);
  EXPECT_EQ(inHelp,
            (std::set<std::string>{"--batch", "--complete", "--help", "--list", "--material",
                                   "--notation", "--terse", "--version", "-h", "-t"}));
}

// The manual page lists every alias and default of the name tables, with
// the unit it means: ".TP", ".B NAME, NAME", then "CLASS: unit".
TEST(CommandLineTest, ManualPageListsTheAliases) {
  const std::string text = test::ReadFile(KALVOR_MANUAL);
  const auto from = text.find(".SH NAMES");
  ASSERT_NE(from, std::string::npos);
  std::string names = text.substr(from, text.find(".SH", from + 1) - from);
  const std::pair<std::string_view, std::string_view> kEscapes[] = {
      {"\\-", "-"},   {"\\(mc", "µ"}, {"\\(S2", "²"},
      {"\\(S3", "³"}, {"\\(de", "°"}, {"\\[u2219]", "∙"}};
  for (const auto& [escape, character] : kEscapes) {
    for (auto at = names.find(escape); at != std::string::npos; at = names.find(escape, at)) {
      names.replace(at, escape.size(), character);
    }
  }
  std::set<std::pair<std::string, std::string>> listed;  // (unit line, name)
  std::istringstream lines(names);
  std::string line;
  std::string bold;
  while (std::getline(lines, line)) {
    if (line.starts_with(".B ")) {
      bold = line.substr(3);
      continue;
    }
    for (std::size_t at = 0; !bold.empty() && at <= bold.size();) {
      const std::size_t comma = std::min(bold.find(", ", at), bold.size());
      listed.insert({line, bold.substr(at, comma - at)});
      at = comma + 2;
    }
    bold.clear();
  }
  for (const catalogue::UnitAlias& alias : catalogue::UnitAliases()) {
    const std::string unit = std::string(alias.classText) + ": " + ui::ToUtf8(alias.unitText);
    EXPECT_TRUE(listed.contains({unit, ui::ToUtf8(alias.name)}))
        << ui::ToUtf8(alias.name) << " -> " << unit;
  }
}

// Each "$ kalvor ..." of the README's examples prints the lines under it.
TEST(CommandLineTest, ReadmeExamplesAreWhatTheProgramPrints) {
  std::istringstream readme(test::ReadFile(KALVOR_README));
  std::string line;
  int examples = 0;
  // A line that ends one example may begin the next.
  bool pending = false;
  while (pending || std::getline(readme, line)) {
    pending = false;
    if (!line.starts_with("$ kalvor ")) continue;
    const auto words = cli::SplitWords(std::string_view(line).substr(9));
    ASSERT_TRUE(words.has_value()) << line;
    std::string printed;
    while (std::getline(readme, line) && !line.starts_with("```")) {
      if (line.starts_with("$ ")) {
        pending = true;
        break;
      }
      printed += line + "\n";
    }
    const ProgramRun run = RunProgram(KALVOR_BINARY, *words);
    EXPECT_EQ(run.out, printed);
    EXPECT_EQ(run.status, 0);
    ++examples;
  }
  EXPECT_GE(examples, 3);
}

// The command line reads the stored notation but writes nothing: the
// program's file and its directory stay as they were.
TEST(CommandLineTest, WritesNoFile) {
  const test::ProgramCopy copy(KALVOR_BINARY);
  struct stat before {};
  ASSERT_EQ(stat(copy.Path().c_str(), &before), 0);
  const std::vector<std::vector<std::string>> commands = {
      {"--notation", "e", "1E12", "m", "km"}, {"--list"}, {"1", "g"}, {"-"}};
  for (const auto& arguments : commands) RunProgram(copy.Path(), arguments, "1 m ft\n");
  struct stat after {};
  ASSERT_EQ(stat(copy.Path().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(copy.Directory())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace kalvor::test
