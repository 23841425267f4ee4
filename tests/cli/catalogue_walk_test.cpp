// Every unit of every list, named by its text, converted through the command
// line into its screen's base unit: the line must carry the number text the
// result window shows for the same conversion. One batch run does them all.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/class_table.h"
#include "catalogue/temperature.h"
#include "core/charset.h"
#include "core/conversion_core.h"
#include "core/search_text.h"
#include "run_program.h"

namespace kalvor::test {
namespace {

// A name as a batch line quotes it.
std::string Quoted(std::string_view programText) {
  std::string quoted = "\"";
  for (const char c : ui::ToUtf8(programText)) {
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted.push_back('\\');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

std::string Trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// The base unit among the units a from-item offers: the one of factor 1,
// the SI unit where several have it.
int BaseItem(std::span<const engine::Unit> offered) {
  int base = 0;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (offered[i].factor.Value() != 1) continue;
    if (base == 0 || offered[i].mark == engine::Mark::kSi) base = static_cast<int>(i + 1);
    if (offered[i].mark == engine::Mark::kSi) break;
  }
  return base;
}

// How many lists hold a unit of each text, as names are compared.
std::map<std::string, int> ListsHolding() {
  std::map<std::string, int> lists;
  for (const catalogue::ConversionClass& conversion : catalogue::ClassTable()) {
    std::set<std::string> texts;
    if (const auto* screen = std::get_if<const engine::ScreenDescription*>(&conversion.screen)) {
      for (const engine::Unit& unit : (*screen)->from.units) {
        texts.insert(engine::SearchSpelling(unit.text));
      }
    }
    for (const std::string& text : texts) ++lists[text];
  }
  return lists;
}

struct Walk {
  std::string input;
  std::vector<std::string> expected;
  // A unit whose text stands in the lists of several screens is named with
  // its class too.
  std::map<std::string, int> lists = ListsHolding();

  void Add(std::string_view classText, std::string_view fromText, std::string_view toText,
           const engine::ConversionResult& result) {
    std::string name(fromText);
    if (lists[engine::SearchSpelling(fromText)] > 1) name = std::string(classText) + " " + name;
    input += "1 " + Quoted(name) + " " + Quoted(toText) + "\n";
    expected.push_back("1 " + ui::ToUtf8(fromText) + " = " +
                       ui::ToUtf8(Trimmed(result.shown.text)) + " " + ui::ToUtf8(toText));
  }
};

TEST(CatalogueWalkTest, EveryUnitConvertsToItsBaseUnitAsTheResultWindowShowsIt) {
  Walk walk;
  std::set<const engine::ScreenDescription*> walked;
  for (const catalogue::ConversionClass& conversion : catalogue::ClassTable()) {
    if (std::holds_alternative<const engine::TemperatureScreenData*>(conversion.screen)) {
      const auto& screen = catalogue::kTemperatureScreen;
      for (int from = 1; from <= static_cast<int>(screen.scales.size()); ++from) {
        const auto result = engine::ConvertScale(screen, from, engine::kKelvin, 1);
        ASSERT_TRUE(result && result->Accepted());
        walk.Add(conversion.text, screen.scales[static_cast<std::size_t>(from - 1)].text,
                 screen.scales[engine::kKelvin - 1].text, *result);
      }
      continue;
    }
    const auto* described = std::get_if<const engine::ScreenDescription*>(&conversion.screen);
    if (described == nullptr) continue;
    const engine::ScreenDescription* screen = *described;
    if (!walked.insert(screen).second) continue;
    for (int from = 1; from <= static_cast<int>(screen->from.units.size()); ++from) {
      const auto route = engine::RouteOf(*screen, from);
      ASSERT_TRUE(route);
      const int to = route->next == engine::NextStep::kDirect ? 0 : BaseItem(route->offered);
      ASSERT_TRUE(route->next == engine::NextStep::kDirect || to > 0) << conversion.text << from;
      const auto result = engine::Convert(*screen, from, to, 1, engine::Notation::kTen);
      ASSERT_TRUE(result && result->Accepted());
      walk.Add(conversion.text, screen->from.units[static_cast<std::size_t>(from - 1)].text,
               result->shown.unitText, *result);
    }
  }

  const ProgramRun run = RunProgram(KALVOR_BINARY, {"--notation", "ten", "--batch"}, walk.input);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::string line;
  std::size_t n = 0;
  while (std::getline(lines, line)) {
    ASSERT_LT(n, walk.expected.size());
    EXPECT_EQ(line, walk.expected[n]) << "batch line " << n + 1;
    ++n;
  }
  EXPECT_EQ(n, walk.expected.size());
  // The catalogue's 820 units: the from-lists of 25 screens and the four
  // temperature scales.
  EXPECT_EQ(walk.expected.size(), 820u);
}

}  // namespace
}  // namespace kalvor::test
