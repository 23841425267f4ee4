// Completion as each shell runs it: bash's completion function, zsh's and
// fish's where those shells are installed, all asking kalvor --complete.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "terminal.h"

namespace kalvor::test {
namespace {

const std::string kScripts = KALVOR_COMPLETION;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Complete(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"--complete"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const ProgramRun run = RunProgram(KALVOR_BINARY, command);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  return Lines(run.out);
}

// Runs `script` in `shell` with the built kalvor first on the PATH.
ProgramRun InShell(const std::string& shell, const std::vector<std::string>& options,
                   const std::string& script) {
  const std::string directory = std::filesystem::path(KALVOR_BINARY).parent_path();
  setenv("PATH", (directory + ":" + std::getenv("PATH")).c_str(), 1);
  std::vector<std::string> arguments = options;
  arguments.push_back(script);
  return RunProgram(shell, arguments);
}

// A word for a shell script: every byte escaped, in $'...', which bash and
// zsh read alike.
std::string Quoted(const std::string& word) {
  std::string quoted = "$'";
  char hex[8];
  for (const char c : word) {
    std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
    quoted += hex;
  }
  return quoted + "'";
}

std::string Shell(const char* name) {
  for (const char* directory : {"/usr/bin/", "/bin/"}) {
    const std::string path = std::string(directory) + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

TEST(CompletionTest, TheProgramListsTheWordsOfTheCatalogue) {
  EXPECT_EQ(Complete({"classes"}).size(), 38u);
  EXPECT_EQ(Complete({"materials"}).size(), 531u);
  const std::vector<std::string> units = Complete({"units"});
  const std::set<std::string> all(units.begin(), units.end());
  EXPECT_EQ(all.size(), units.size());
  for (const char* word : {"kilometre per hour (km/h)", "km/h", "Celsius (°C)", "°C",
                           "foot (ft) (U.S. survey)", "ft/s²"}) {
    EXPECT_TRUE(all.count(word)) << word;
  }
  // Qualifiers are no symbols.
  for (const char* word : {"U.S. survey", "angular", "international"}) {
    EXPECT_FALSE(all.count(word)) << word;
  }
  // For TO, only what FROM converts to; for a FROM of several units, what
  // any of them converts to (g: free fall and gram).
  const std::vector<std::string> speeds = Complete({"units", "km/h"});
  const std::set<std::string> to(speeds.begin(), speeds.end());
  EXPECT_TRUE(to.count("mile per hour (mi/h) (international)"));
  EXPECT_FALSE(to.count("metre (m)"));
  const std::vector<std::string> ofG = Complete({"units", "g"});
  const std::set<std::string> either(ofG.begin(), ofG.end());
  EXPECT_TRUE(either.count("kg") && either.count("ft/s²"));
  EXPECT_TRUE(Complete({"units", "no such unit"}).empty());
  const std::vector<std::string> options = Complete({"options"});
  EXPECT_EQ(std::set<std::string>(options.begin(), options.end()),
            (std::set<std::string>{"--batch", "--complete", "--help", "--list", "--material",
                                   "--notation", "--terse", "--version", "-h", "-t"}));
}

// bash's completion function, given the words as bash splits the line.
TEST(CompletionTest, BashOffersEachWordQuotedAsTyped) {
  const std::string bash = Shell("bash");
  if (bash.empty()) GTEST_SKIP() << "no bash";
  const auto replies = [&](const std::vector<std::string>& words) {
    std::string script = "source " + kScripts + "/kalvor.bash\nCOMP_WORDS=(";
    for (const std::string& word : words) script += Quoted(word) + " ";
    script += ")\nCOMP_CWORD=" + std::to_string(words.size() - 1) +
              "\n_kalvor\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const ProgramRun run = InShell(bash, {"--norc", "-c"}, script);
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines = Lines(run.out);
    if (lines == std::vector<std::string>{""}) lines.clear();
    return lines;
  };
  using Words = std::vector<std::string>;
  const struct {
    Words line;
    Words replies;
  } cases[] = {
      {{"kalvor", "--ma"}, {"--material"}},
      {{"kalvor", "1"}, {}},
      {{"kalvor", "1", "kilometre\\ per\\ h"}, {"kilometre\\ per\\ hour\\ \\(km/h\\)"}},
      // In an open quote, the text itself: the shell closes the quote.
      {{"kalvor", "1", "'kilometre per h"}, {"kilometre per hour (km/h)"}},
      {{"kalvor", "-t", "--notation", "e", "1", "\"free fall, st"}, {"free fall, standard (g)"}},
      {{"kalvor", "1", "km/h", "mile\\ per\\ h"},
       {"mile\\ per\\ hour\\ \\(mi/h\\)\\ \\(international\\)"}},
      {{"kalvor", "--", "-40", "'Celsius (°C)'", "Fahr"}, {"Fahrenheit\\ \\(°F\\)"}},
      {{"kalvor", "--list", "MASS\\ PER\\ UNIT\\ T"}, {"MASS\\ PER\\ UNIT\\ TIME"}},
      {{"kalvor", "--material", "Gold\\ \\(c"}, {"Gold\\ \\(cast\\,\\ hammered\\)"}},
      {{"kalvor", "--notation", ""}, {"e", "ten"}},
      {{"kalvor", "-", ""}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.back());
    EXPECT_EQ(replies(c.line), c.replies);
  }

  // Every reply the shell reads back is the unit's name: blanks,
  // parentheses, commas and brackets all quoted.
  const std::string script = "source " + kScripts +
                             "/kalvor.bash\nCOMP_WORDS=(kalvor 1 '')\nCOMP_CWORD=2\n_kalvor\n"
                             "for r in \"${COMPREPLY[@]}\"; do eval \"w=$r\"; "
                             "printf '%s\\n' \"$w\"; done\n";
  EXPECT_EQ(Lines(InShell(bash, {"--norc", "-c"}, script).out), Complete({"units"}));
}

// What the line editor then makes of the replies, in an interactive bash:
// an open quote closed after the name, blanks and parentheses escaped
// otherwise.
TEST(CompletionTest, BashLineEditorInsertsTheNameQuoted) {
  const std::string bash = Shell("bash");
  if (bash.empty()) GTEST_SKIP() << "no bash";
  const std::string directory = std::filesystem::path(KALVOR_BINARY).parent_path();
  e2e::Options options;
  options.cols = 200;
  options.env = {{"PATH", directory + ":" + std::getenv("PATH")}, {"PS1", "$ "}};
  e2e::Terminal terminal({bash, "--norc", "--noprofile", "-i"}, options);
  // The word the shell prints once it has read the script, typed so that
  // the command line does not show it.
  terminal.Type("source " + kScripts + "/kalvor.bash; echo sour''ced\r");
  // Generous: a loaded machine, a sanitized program.
  constexpr std::chrono::seconds kPatience(30);
  ASSERT_TRUE(terminal.WaitForText("sourced", kPatience)) << terminal.Screen();
  // Keys typed before the shell reads its line are echoed by the terminal
  // instead: each line is typed at an empty prompt.
  const auto atEmptyPrompt = [&] {
    return terminal.WaitFor(
        [](const e2e::Terminal& t) {
          const auto [row, col] = t.Cursor();
          return col == 3 && t.Row(row).find_first_not_of(' ', 2) == std::string::npos &&
                 t.Row(row).starts_with("$ ");
        },
        kPatience);
  };
  ASSERT_TRUE(atEmptyPrompt()) << terminal.Screen();
  const struct {
    std::string typed;
    std::string line;
  } cases[] = {
      {"kalvor 1 'kilometre per h", "kalvor 1 'kilometre per hour (km/h)' "},
      {"kalvor 1 kilometre\\ per\\ h", "kalvor 1 kilometre\\ per\\ hour\\ \\(km/h\\) "},
      {"kalvor 1 km/h \"mile per h", "kalvor 1 km/h \"mile per hour (mi/h) (international)\" "},
  };
  for (const auto& c : cases) {
    terminal.Type(c.typed + "\t");
    EXPECT_TRUE(terminal.WaitForText("$ " + c.line, kPatience)) << terminal.Screen();
    terminal.Type("\x15");  // the line cleared for the next
    ASSERT_TRUE(atEmptyPrompt()) << terminal.Screen();
  }
}

// zsh's completion function with compadd standing in for the line editor,
// which does the quoting.
TEST(CompletionTest, ZshOffersTheWordsForEachPlace) {
  const std::string zsh = Shell("zsh");
  if (zsh.empty()) GTEST_SKIP() << "zsh is not installed";
  const auto offered = [&](const std::vector<std::string>& words) {
    std::string script = "compadd() { [[ $1 == -a ]] && print -rl -- \"${(@P)2}\" }\nwords=(";
    for (const std::string& word : words) script += Quoted(word) + " ";
    script += ")\nCURRENT=" + std::to_string(words.size()) + "\nPREFIX=" + Quoted(words.back()) +
              "\nsource " + kScripts + "/_kalvor\n";
    return Lines(InShell(zsh, {"-f", "-c"}, script).out);
  };
  EXPECT_EQ(offered({"kalvor", "1", "kilometre\\ per\\ hour\\ \\(km/h\\)", ""}),
            Complete({"units", "km/h"}));
  EXPECT_EQ(offered({"kalvor", "1", "'free fall'", "m"}), Complete({"units", "free fall"}));
  EXPECT_EQ(offered({"kalvor", "1", ""}), Complete({"units"}));
  EXPECT_EQ(offered({"kalvor", "--list", ""}), Complete({"classes"}));
  EXPECT_EQ(offered({"kalvor", "--material", "G"}), Complete({"materials"}));
  EXPECT_EQ(offered({"kalvor", "--"}), Complete({"options"}));
  EXPECT_TRUE(offered({"kalvor", ""}).empty());
}

// fish completes a whole command line itself: complete -C.
TEST(CompletionTest, FishCompletesACommandLine) {
  const std::string fish = Shell("fish");
  if (fish.empty()) GTEST_SKIP() << "fish is not installed";
  const auto run = [&](const std::string& line) {
    std::string script = "source " + kScripts + "/kalvor.fish\ncomplete -C '";
    for (const char c : line) {
      if (c == '\'' || c == '\\') script += '\\';
      script += c;
    }
    script += "'\n";
    return Lines(InShell(fish, {"-c"}, script).out);
  };
  EXPECT_EQ(run("kalvor 1 km/h mile\\ per\\ h"),
            std::vector<std::string>{"mile per hour (mi/h) (international)"});
  EXPECT_EQ(run("kalvor --list 'MASS PER UNIT T"), std::vector<std::string>{"MASS PER UNIT TIME"});
  EXPECT_EQ(run("kalvor --material \"Gold (c"), std::vector<std::string>{"Gold (cast, hammered)"});
  EXPECT_EQ(run("kalvor --terse 1 'Celsius (°C)' Fahr"),
            std::vector<std::string>{"Fahrenheit (°F)"});
  const std::vector<std::string> options = run("kalvor --");
  EXPECT_EQ(std::set<std::string>(options.begin(), options.end()),
            (std::set<std::string>{"--batch", "--complete", "--help", "--list", "--material",
                                   "--notation", "--terse", "--version"}));
}

}  // namespace
}  // namespace kalvor::test
