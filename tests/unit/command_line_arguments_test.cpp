#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"

namespace kalvor::cli {
namespace {

std::string Joined(const std::vector<std::string_view>& words) {
  std::string joined;
  for (const std::string_view word : words) joined.append(word).append(" | ");
  return joined;
}

TEST(CommandLineArgumentsTest, ReadsWhatIsAskedFor) {
  using enum Action;
  using enum NotationChoice;
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    bool terse;
    NotationChoice notation;
    std::vector<std::string> operands;
  } cases[] = {
      {{"1", "g", "ft/s2"}, kConvert, false, kStored, {"1", "g", "ft/s2"}},
      {{"-t", "1", "g"}, kConvert, true, kStored, {"1", "g"}},
      {{"1", "g", "ft/s2", "--terse"}, kConvert, true, kStored, {"1", "g", "ft/s2"}},
      // A negative value is a value wherever it stands; "--" ends the options.
      {{"-40", "C", "F"}, kConvert, false, kStored, {"-40", "C", "F"}},
      {{"-.5", "m", "ft"}, kConvert, false, kStored, {"-.5", "m", "ft"}},
      {{"--", "-40", "C", "F"}, kConvert, false, kStored, {"-40", "C", "F"}},
      {{"--", "-t", "m"}, kConvert, false, kStored, {"-t", "m"}},
      {{"--notation", "e", "1E12", "m", "km"}, kConvert, false, kE, {"1E12", "m", "km"}},
      {{"--notation=ten", "1E12", "m"}, kConvert, false, kTen, {"1E12", "m"}},
      {{"-"}, kBatch, false, kStored, {}},
      {{"--batch", "-t", "--notation", "e"}, kBatch, true, kE, {}},
      {{"--material", "stainless", "steel"}, kMaterial, false, kStored, {"stainless", "steel"}},
      {{"--material=Gold"}, kMaterial, false, kStored, {"Gold"}},
      {{"--list"}, kList, false, kStored, {}},
      {{"--list", "mass", "per", "unit", "area"},
       kList,
       false,
       kStored,
       {"mass", "per", "unit", "area"}},
      // Help and version need nothing else and win over what else is asked.
      {{"--help"}, kHelp, false, kStored, {}},
      {{"-h", "1"}, kHelp, false, kStored, {"1"}},
      {{"--list", "--version"}, kVersion, false, kStored, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "arguments: " << Joined(c.arguments));
    const auto parsed = ParseArguments(c.arguments);
    ASSERT_TRUE(std::holds_alternative<Invocation>(parsed)) << std::get<UsageError>(parsed).message;
    const Invocation& invocation = std::get<Invocation>(parsed);
    EXPECT_EQ(invocation.action, c.action);
    EXPECT_EQ(invocation.terse, c.terse);
    EXPECT_EQ(invocation.notation, c.notation);
    EXPECT_EQ(invocation.operands, c.operands);
  }
}

TEST(CommandLineArgumentsTest, UsageErrorsSayWhatIsWrong) {
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view message;
  } cases[] = {
      {{"-x", "1", "m"}, "unknown option '-x'"},
      {{"--terse=yes", "1", "m"}, "unknown option '--terse=yes'"},
      {{"-e5", "m", "ft"}, "unknown option '-e5'"},
      {{"-t"}, "missing VALUE and unit FROM"},
      {{"1"}, "missing unit FROM after '1'"},
      {{"1", "free", "fall", "ft/s2"},
       "too many arguments from 'ft/s2' on (quote a unit name of several words)"},
      {{"--notation"}, "--notation needs e or ten"},
      {{"--notation", "E", "1", "m"}, "--notation takes e or ten, not 'E'"},
      {{"--batch", "1"}, "--batch reads its lines from standard input, not '1'"},
      {{"--material"}, "--material needs the name of a material"},
      {{"--list", "-"}, "--list and --batch cannot be combined"},
      {{"--material", "gold", "--list"}, "--material and --list cannot be combined"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "arguments: " << Joined(c.arguments));
    const auto parsed = ParseArguments(c.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
  }
}

}  // namespace
}  // namespace kalvor::cli
