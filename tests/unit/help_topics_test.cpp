#include "shell/help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/angle.h"
#include "catalogue/class_table.h"
#include "catalogue/electricity_magnetism.h"
#include "catalogue/heat.h"
#include "core/charset.h"
#include "core/help_topic.h"
#include "core/material_density.h"
#include "core/screen_reference.h"
#include "ui/text_wrap.h"

namespace kalvor::shell {
namespace {

using namespace kalvor::literals;

// The help window's text width: its interior less a blank on each side.
constexpr std::size_t kTextWidth = 68;
constexpr std::size_t kNameLength = 40;
// A topic should read in a few pages of the window's 9 rows.
constexpr std::size_t kMostWrappedLines = 40;

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + separator.size());
  }
}

const ui::HelpText& Topic(int n) {
  return HelpTopics()[static_cast<std::size_t>(n - 1)];
}

std::string Trace(int n) {
  return "topic " + std::to_string(n) + " \"" + ui::ToUtf8(Topic(n).name) + "\"";
}

// The 56 topics of the steps and the classes, then Find's.
TEST(HelpTopicsTest, ThereAre57) {
  EXPECT_EQ(HelpTopics().size(), 57u);
  EXPECT_EQ(ui::kHelpTopicCount, 57);
  EXPECT_EQ(Topic(ui::NumberOf(ui::HelpTopic::kFind)).name, "Finding a unit");
}

TEST(HelpTopicsTest, NamesAreShortUniqueAndOnOneLine) {
  std::set<std::string_view> seen;
  for (int n = 1; n <= static_cast<int>(HelpTopics().size()); ++n) {
    SCOPED_TRACE(Trace(n));
    const std::string_view name = Topic(n).name;
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), kNameLength);
    EXPECT_EQ(name.find('\n'), std::string_view::npos);
    EXPECT_NE(name.front(), ' ');
    EXPECT_NE(name.back(), ' ');
    EXPECT_TRUE(seen.insert(name).second) << "the help index would show this name twice";
  }
}

// Paragraphs are separated by exactly one blank line, and none is empty:
// stray line breaks would show as empty rows in the help window.
TEST(HelpTopicsTest, TextsAreWellFormedParagraphs) {
  for (int n = 1; n <= static_cast<int>(HelpTopics().size()); ++n) {
    SCOPED_TRACE(Trace(n));
    const std::string_view text = Topic(n).text;
    ASSERT_FALSE(text.empty());
    for (const std::string_view paragraph : Split(text, "\n\n")) {
      EXPECT_FALSE(paragraph.empty()) << "an empty paragraph (three line breaks in a row?)";
      if (paragraph.empty()) continue;
      EXPECT_NE(paragraph.front(), '\n');
      EXPECT_NE(paragraph.back(), '\n');
      for (const std::string_view line : Split(paragraph, "\n")) {
        EXPECT_FALSE(line.empty());
        EXPECT_FALSE(!line.empty() && line.back() == ' ') << "trailing blank: " << ui::ToUtf8(line);
        // The window keeps a line's indent but closes up the blanks between
        // words, so columns lined up with blanks would fall apart.
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        EXPECT_EQ(line.substr(indent).find("  "), std::string_view::npos)
            << "blanks lined up inside: " << ui::ToUtf8(line);
      }
    }
  }
}

// A line ended by a forced break is not re-wrapped to fit: it must fit as it
// stands. So must every line of a paragraph that has forced breaks. The lines
// after the first are list lines and begin with two blanks or "- ".
TEST(HelpTopicsTest, ForcedLinesFitTheWindow) {
  for (int n = 1; n <= static_cast<int>(HelpTopics().size()); ++n) {
    SCOPED_TRACE(Trace(n));
    for (const std::string_view paragraph : Split(Topic(n).text, "\n\n")) {
      const std::vector<std::string_view> lines = Split(paragraph, "\n");
      if (lines.size() < 2) continue;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        EXPECT_LE(line.size(), kTextWidth) << ui::ToUtf8(line);
        if (i > 0) {
          EXPECT_TRUE(line.starts_with("  ") || line.starts_with("- ")) << ui::ToUtf8(line);
        }
      }
    }
  }
}

// Wrapped as the help window wraps them, no word is cut and no topic runs
// on for pages.
TEST(HelpTopicsTest, TextsWrapIntoAFewPages) {
  for (int n = 1; n <= static_cast<int>(HelpTopics().size()); ++n) {
    SCOPED_TRACE(Trace(n));
    const std::string_view text = Topic(n).text;
    for (const std::string_view line : Split(text, "\n")) {
      for (const std::string_view word : Split(line, " ")) {
        EXPECT_LE(word.size(), kTextWidth) << "a word too long to wrap: " << ui::ToUtf8(word);
      }
    }
    const std::vector<std::string> wrapped = ui::WrapText(text, static_cast<int>(kTextWidth));
    EXPECT_GE(wrapped.size(), 3u);
    EXPECT_LE(wrapped.size(), kMostWrappedLines);
  }
}

// Bytes 0x01..0x03 switch the colour inside list items; in the help window
// they would show as stray symbols. NUL, tabs and carriage returns have no
// place in a text either.
TEST(HelpTopicsTest, NoMarkOrControlBytes) {
  for (int n = 1; n <= static_cast<int>(HelpTopics().size()); ++n) {
    SCOPED_TRACE(Trace(n));
    for (const std::string_view part : {Topic(n).name, Topic(n).text}) {
      for (const char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_FALSE(byte <= 0x03) << "byte " << static_cast<int>(byte);
        EXPECT_NE(c, '\t');
        EXPECT_NE(c, '\r');
      }
    }
  }
}

TEST(HelpTopicsTest, ClassTopicsFollowTheClassMenu) {
  const auto classes = catalogue::ClassTable();
  ASSERT_EQ(classes.size(), 38u);
  // The class topics end where Find's begins.
  const int classCount = static_cast<int>(classes.size());
  ASSERT_EQ(ui::NumberOf(ui::ClassTopic(classCount)) + 1, ui::NumberOf(ui::HelpTopic::kFind));
  for (std::size_t k = 0; k < classes.size(); ++k) {
    const int n = ui::NumberOf(ui::ClassTopic(static_cast<int>(k) + 1));
    SCOPED_TRACE(Trace(n));
    EXPECT_EQ(Topic(n).name, classes[k].text);
    EXPECT_NE(Topic(n).text.find(classes[k].text), std::string_view::npos)
        << "the text does not name its class";
  }
}

// Counts the texts state: a number, in digits or in words.
constexpr std::array<std::string_view, 13> kNumberWords = {
    "zero",  "one",   "two",  "three", "four",   "five",  "six",
    "seven", "eight", "nine", "ten",   "eleven", "twelve"};

int NumberValue(const std::string& number) {
  for (std::size_t n = 0; n < kNumberWords.size(); ++n) {
    if (number == kNumberWords[n]) return static_cast<int>(n);
  }
  return std::stoi(number);
}

// "87 units", "eleven thermal quantities", "531 materials": a number and the
// noun it counts, a few describing words between them, but not "one of its
// units" or "eight per unit".
struct Count {
  int value;
  std::string noun;
  std::string phrase;
};

std::vector<Count> CountsIn(std::string_view text) {
  static const std::regex kCount(
      "\\b([0-9]+|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)"
      "((?: (?!of\\b|per\\b|the\\b|its\\b|their\\b)[a-z]+){0,3}) "
      "(units|quantities|scales|materials|classes)\\b");
  std::vector<Count> counts;
  const std::string owned(text);
  for (auto it = std::sregex_iterator(owned.begin(), owned.end(), kCount);
       it != std::sregex_iterator(); ++it) {
    counts.push_back({NumberValue((*it)[1].str()), (*it)[3].str(), it->str()});
  }
  return counts;
}

// The quantities of a described screen: one for the units that go on in the
// from-list's own window, one for each to-list.
int QuantitiesOf(const engine::ScreenDescription& screen) {
  const bool sameWindow =
      screen.toListOf.empty() ||
      std::ranges::find(screen.toListOf, engine::kNoToList) != screen.toListOf.end();
  return static_cast<int>(screen.toLists.size()) + (sameWindow ? 1 : 0);
}

// What a class's screen can truly say it holds, noun by noun: the size of its
// from-list, of each to-list and of the from-list's cut; its quantities; the
// temperature scales; the materials and the five density units.
std::multiset<std::pair<std::string, int>> StatableCounts(const engine::ScreenReference& screen) {
  std::multiset<std::pair<std::string, int>> counts;
  struct Visitor {
    std::multiset<std::pair<std::string, int>>& counts;
    void operator()(const engine::ScreenDescription* s) const {
      counts.insert({"units", static_cast<int>(s->from.units.size())});
      for (const auto& to : s->toLists) {
        counts.insert({"units", static_cast<int>(to.list.units.size())});
      }
      if (s->sameWindowCount > 0) counts.insert({"units", s->sameWindowCount});
      counts.insert({"quantities", QuantitiesOf(*s)});
    }
    void operator()(const engine::TemperatureScreenData* s) const {
      counts.insert({"scales", static_cast<int>(s->scales.size())});
    }
    void operator()(const engine::MaterialDensityScreenData* s) const {
      counts.insert({"materials", static_cast<int>(s->materials.size())});
      counts.insert({"units", static_cast<int>(engine::DensityTexts(1).size())});
    }
  };
  std::visit(Visitor{counts}, screen);
  return counts;
}

// A count in a class's topic is a count of its own screen, and every topic
// states at least one.
TEST(HelpTopicsTest, ClassTopicsCountWhatTheirScreensHold) {
  const auto classes = catalogue::ClassTable();
  for (std::size_t k = 0; k < classes.size(); ++k) {
    const int n = ui::NumberOf(ui::ClassTopic(static_cast<int>(k) + 1));
    SCOPED_TRACE(Trace(n));
    const auto statable = StatableCounts(classes[k].screen);
    const std::vector<Count> counts = CountsIn(Topic(n).text);
    EXPECT_FALSE(counts.empty()) << "no count found";
    for (const Count& count : counts) {
      EXPECT_TRUE(statable.contains({count.noun, count.value}))
          << "\"" << count.phrase << "\" is no count of this screen";
    }
  }
}

// The counts of the general topics, each with the catalogue's own figure.
TEST(HelpTopicsTest, GeneralTopicsCountWhatTheCatalogueHolds) {
  const auto classes = catalogue::ClassTable();
  std::set<const void*> screens;
  int units = 0;
  for (const catalogue::ConversionClass& c : classes) {
    if (const auto* s = std::get_if<const engine::ScreenDescription*>(&c.screen)) {
      if (screens.insert(*s).second) units += static_cast<int>((*s)->from.units.size());
    } else if (const auto* t = std::get_if<const engine::TemperatureScreenData*>(&c.screen)) {
      if (screens.insert(*t).second) units += static_cast<int>((*t)->scales.size());
    }
  }
  const auto word = [](int n) { return std::string(kNumberWords.at(static_cast<std::size_t>(n))); };
  const int classCount = static_cast<int>(classes.size());
  const struct {
    int topic;
    std::string phrase;
  } cases[] = {
      {1, std::to_string(classCount) + " classes"},
      // The round hundred below the units of every screen.
      {1, "more than " + std::to_string(units / 100 * 100) + " units"},
      {1, "density in " + word(static_cast<int>(engine::DensityTexts(1).size())) + " units"},
      {6, word(catalogue::kAngleScreen.sameWindowCount) + " angle units"},
      {7, "the " + word(catalogue::kAngleScreen.sameWindowCount) + " units of the ANGLE screen"},
      {14,
       "ELECTRICITY / MAGNETISM: " + word(QuantitiesOf(catalogue::kElectricityMagnetismScreen)) +
           " electric and magnetic quantities"},
      {14, "HEAT: " + word(QuantitiesOf(catalogue::kHeatScreen)) + " thermal quantities"},
      {18, std::to_string(classCount) + " classes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.topic));
    EXPECT_NE(Topic(c.topic).text.find(c.phrase), std::string_view::npos)
        << "missing \"" << c.phrase << "\"";
  }
  // Every count in a general topic is one of these.
  const int firstClassTopic = ui::NumberOf(ui::ClassTopic(1));
  const int lastClassTopic = ui::NumberOf(ui::ClassTopic(classCount));
  for (int n = 1; n <= static_cast<int>(HelpTopics().size()); ++n) {
    if (n >= firstClassTopic && n <= lastClassTopic) continue;
    SCOPED_TRACE(Trace(n));
    for (const Count& count : CountsIn(Topic(n).text)) {
      const bool checked = std::ranges::any_of(cases, [&](const auto& c) {
        return c.topic == n && c.phrase.find(count.phrase) != std::string::npos;
      });
      EXPECT_TRUE(checked) << "\"" << count.phrase << "\" is not checked against the catalogue";
    }
  }
}

// A topic in the wrong place would pass the checks above; each one is
// pinned down by what it must talk about.
struct TopicSubject {
  int topic;
  std::string_view phrase;
};

TEST(HelpTopicsTest, TopicsSpeakOfTheirSubject) {
  using enum ui::HelpTopic;
  const TopicSubject subjects[] = {
      // The topics shown for one step of a conversion, by their names.
      {ui::NumberOf(kNotation), "\"E\" Notation"},
      {ui::NumberOf(kNotation), "1.234 x 10²"_pc},
      {ui::NumberOf(kNotation), "program file"},
      {ui::NumberOf(kFromList), "CONVERT FROM"},
      {ui::NumberOf(kFromList), "SI unit"},
      {ui::NumberOf(kValueField), "1.5E-3"},
      {ui::NumberOf(kValueField), "Invalid number"},
      {ui::NumberOf(kValueField), "15 characters"},
      {ui::NumberOf(kToList), "CONVERT TO"},
      {ui::NumberOf(kResult), "0.0001"},
      {ui::NumberOf(kResult), "1E+9"},
      {ui::NumberOf(kResult), "12 significant digits"},
      {ui::NumberOf(kResult), "x 10⁻¹²"_pc},
      // General topics.
      {1, "class menu"},
      {3, "Alt-X"},
      {8, "10⁻¹⁸"_pc},
      {9, "second colour"},
      {10, "9E+999"},
      {11, "extended precision"},
      {13, "MASS PER UNIT VOLUME"},
      {14, "ELECTRICITY / MAGNETISM"},
      {15, "PgUp/PgDn for more"},
      {16, "Alt-X"},
      {17, "program file"},
      {18, "80 columns"},
      // Classes, by their base unit or what sets them apart.
      {19, "m/s²"_pc},
      {20, "radian"},
      {20, "grade (to degrees)"},
      {21, "square metre (m²)"_pc},
      {22, "N∙m"_pc},
      {23, "cubic metre (m³)"_pc},
      {24, "mg/L"},
      {25, "kg/m³"_pc},
      {26, "tesla"},
      {27, "joule"},
      {28, "W/m²"_pc},
      {29, "kg/(Pa∙s∙m²)"_pc},
      {30, "N/kg"},
      {31, "pascal"},
      {32, "N/m"},
      {33, "K∙m²/W"_pc},
      {34, "metre (m)"},
      {35, "lux"},
      {36, "kilogram (kg)"},
      {37, "kg/m²"_pc},
      {38, "kg/m³"_pc},
      {39, "denier"},
      {40, "kg/s"},
      {41, "kg/m³"_pc},
      {42, "kg/m³"_pc},
      {43, "531"},
      {44, "watt (W)"},
      {45, "pascal"},
      {46, "sievert"},
      {47, "pascal"},
      {48, "absolute zero"},
      {48, "-459.67 °F"_pc},
      {49, "second (s)"},
      {50, "N∙m"_pc},
      {51, "N∙m/m"_pc},
      {52, "rad/s"},
      {53, "Pa∙s"_pc},
      {54, "cubic metre (m³)"_pc},
      {55, "m³/s"_pc},
      {56, "joule"},
      // Find.
      {1, "F3"},
      {3, "F3"},
      {57, "F3"},
      {57, "u or micro for µ"_pc},
      {57, "Esc: back to the class menu"},
  };
  for (const TopicSubject& subject : subjects) {
    SCOPED_TRACE(Trace(subject.topic));
    EXPECT_NE(Topic(subject.topic).text.find(subject.phrase), std::string_view::npos)
        << "missing \"" << ui::ToUtf8(subject.phrase) << "\"";
  }
}

}  // namespace
}  // namespace kalvor::shell
