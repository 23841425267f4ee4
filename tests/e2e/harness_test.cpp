// Checks of the terminal harness itself, driving small shell scripts instead of the program.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "terminal.h"

namespace kalvor::e2e {
namespace {

using namespace std::chrono_literals;

Options Sized(int cols, int rows = 25) {
  Options options;
  options.cols = cols;
  options.rows = rows;
  return options;
}

Terminal Shell(const std::string& script, Options options = {},
               std::vector<std::string> args = {}) {
  std::vector<std::string> argv = {"/bin/sh", "-c", script, "sh"};
  argv.insert(argv.end(), args.begin(), args.end());
  return Terminal(std::move(argv), std::move(options));
}

// The text between `open` and `close` on the screen, if both are there.
std::optional<std::string> Between(const Terminal& t, const std::string& open,
                                   const std::string& close) {
  std::string screen = t.Screen();
  size_t start = screen.find(open);
  if (start == std::string::npos) return std::nullopt;
  start += open.size();
  size_t end = screen.find(close, start);
  if (end == std::string::npos) return std::nullopt;
  return screen.substr(start, end - start);
}

// Starts a shell that puts its terminal in raw mode, writes `setup` (the escape sequences a
// program sends to choose key or mouse modes, or queries the terminal must answer) and then
// reports the next `count` bytes it reads, in hex. `act` runs once the shell is ready and
// produces those bytes. With several setup parts, the shell writes each one only after the
// harness has read the one before, so a sequence can be cut into separate reads on purpose.
std::string BytesReceived(const std::vector<std::string>& setup, size_t count,
                          const std::function<void(Terminal&)>& act) {
  std::vector<std::string> args = {std::to_string(count)};
  args.insert(args.end(), setup.begin(), setup.end());
  Terminal t = Shell(
      "stty raw -echo; n=$1; shift; more=;"
      " for part; do [ -z \"$more\" ] || head -c 1 >/dev/null; more=1; printf '%s' \"$part\"; done;"
      " printf READY;"
      " x=$(head -c \"$n\" | od -An -tx1 -v | tr -d ' \\n');"
      " stty sane; printf '\\nGOT:%s:END\\n' \"$x\"",
      Sized(200), args);
  for (size_t i = 0; i + 1 < setup.size(); ++i) {
    EXPECT_TRUE(t.WaitFor([&](const Terminal& s) { return s.RawOutput().ends_with(setup[i]); }))
        << "setup part " << i;
    t.Send("+");
  }
  EXPECT_TRUE(t.WaitForText("READY")) << t.Dump();
  act(t);
  EXPECT_TRUE(t.WaitForText(":END")) << t.Dump();
  return Between(t, "GOT:", ":END").value_or("(nothing)");
}

TEST(TerminalScreen, ReadsTextColoursAndAttributes) {
  Terminal t = Shell(
      "printf '\\033[3;5H\\033[31;44mRED\\033[0m'"
      "; printf '\\033[4;1H\\033[1;4;7;38;5;200;48;5;17mX\\033[0m'"
      "; printf '\\033[5;1H\\033[38;2;255;0;0;48;2;1;2;3mY\\033[0m'"
      "; printf '\\033[6;1H\\033[94;103mZ\\033[39;49mW\\033[0m'"
      "; printf '\\033[7;1Ha\\347\\225\\214b'"  // a, a double-width character, b
      "; printf '\\033[8;1H\\033(0lqk\\033(B'"  // line drawing characters
      "; printf '\\033[10;20H\\033[?25l'");
  ASSERT_EQ(t.WaitExit(), 0) << t.Dump();

  struct Case {
    int row, col;
    std::string text;
    int fg, bg;
    bool bold, reverse, underline;
  };
  const Case cases[] = {
      {1, 1, " ", -1, -1, false, false, false},  // untouched cell
      {3, 5, "R", 1, 4, false, false, false},
      {3, 7, "D", 1, 4, false, false, false},
      {3, 8, " ", -1, -1, false, false, false},
      {4, 1, "X", 200, 17, true, true, true},
      {5, 1, "Y", 196, -2, false, false, false},  // direct colours: on the palette cube, and not
      {6, 1, "Z", 12, 11, false, false, false},   // bright colours
      {6, 2, "W", -1, -1, false, false, false},   // back to the defaults
      {7, 2, "界", -1, -1, false, false, false},
      {7, 3, "", -1, -1, false, false, false},  // right half of the wide character
      {7, 4, "b", -1, -1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
    Cell cell = t.At(c.row, c.col);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.fg, c.fg);
    EXPECT_EQ(cell.bg, c.bg);
    EXPECT_EQ(cell.bold, c.bold);
    EXPECT_EQ(cell.reverse, c.reverse);
    EXPECT_EQ(cell.underline, c.underline);
  }

  EXPECT_EQ(t.Text(3, 4, 5), " RED ");
  EXPECT_EQ(t.Row(7), "a界b" + std::string(76, ' '));
  EXPECT_EQ(t.Text(8, 1, 3), "┌─┐");
  EXPECT_EQ(t.Cursor(), std::make_pair(10, 20));
  EXPECT_FALSE(t.CursorVisible());
  EXPECT_NE(t.Dump().find(" 3 |    RED "), std::string::npos) << t.Dump();
  EXPECT_THROW(t.At(26, 1), std::out_of_range);
  EXPECT_THROW(t.Row(0), std::out_of_range);
}

TEST(TerminalScreen, RepeatsTheLastCharacterForRep) {
  // curses draws runs of one character as the character and REP (ESC [ n b).
  Terminal t = Shell("printf 'a=\\033[3b|\\342\\226\\223\\033[2b|\\033[b.'; read x");
  ASSERT_TRUE(t.WaitForRowText(1, "|")) << t.Dump();
  EXPECT_TRUE(t.WaitForRowText(1, "a====|▓▓▓||.")) << t.Dump();
}

TEST(TerminalScreen, FollowsTheAlternateScreen) {
  Terminal t = Shell(
      "printf 'on primary'; printf '\\033[?1049h\\033[Hon alt'; read x;"
      " printf '\\033[?1049l'; read y");
  ASSERT_TRUE(t.WaitForText("on alt")) << t.Dump();
  EXPECT_TRUE(t.AltScreen());
  EXPECT_EQ(t.Screen().find("on primary"), std::string::npos) << t.Dump();

  t.Press(Key::Enter);
  EXPECT_TRUE(t.WaitFor([](const Terminal& s) { return !s.AltScreen(); })) << t.Dump();
  EXPECT_TRUE(t.WaitForRowText(1, "on primary")) << t.Dump();
  t.Press(Key::Enter);
  EXPECT_EQ(t.WaitExit(), 0) << t.Dump();
}

TEST(TerminalInput, ReportsTheCursorKeyModeWithoutSendingAKey) {
  Terminal t = Shell("printf 'A\\033[?1h'; read x; printf 'B\\033[?1l'; read y");
  ASSERT_TRUE(t.WaitForText("A")) << t.Dump();
  EXPECT_TRUE(t.ApplicationCursorKeys());
  t.Press(Key::Enter);
  ASSERT_TRUE(t.WaitForText("B")) << t.Dump();
  EXPECT_FALSE(t.ApplicationCursorKeys());
  t.Press(Key::Enter);
  EXPECT_EQ(t.WaitExit(), 0) << t.Dump();
}

TEST(TerminalInput, KeysFollowTheCursorKeyMode) {
  struct KeyCase {
    Key key;
    std::string normal, application;
  };
  const KeyCase keys[] = {
      {Key::Enter, "0d", "0d"},
      {Key::Esc, "1b", "1b"},
      {Key::Up, "1b5b41", "1b4f41"},
      {Key::Down, "1b5b42", "1b4f42"},
      {Key::Left, "1b5b44", "1b4f44"},
      {Key::Right, "1b5b43", "1b4f43"},
      {Key::PageUp, "1b5b357e", "1b5b357e"},
      {Key::PageDown, "1b5b367e", "1b5b367e"},
      {Key::Home, "1b5b48", "1b4f48"},
      {Key::End, "1b5b46", "1b4f46"},
      {Key::F1, "1b4f50", "1b4f50"},
      {Key::F2, "1b4f51", "1b4f51"},
      {Key::Backspace, "7f", "7f"},
      {Key::Delete, "1b5b337e", "1b5b337e"},
      {Key::Tab, "09", "09"},
      {Key::AltX, "1b78", "1b78"},
  };
  const std::string typed = "a\xc3\xa9";  // "aé"
  const std::string typed_hex = "61c3a9";

  for (bool application : {false, true}) {
    SCOPED_TRACE(application ? "application cursor keys" : "normal cursor keys");
    std::string expected;
    for (const KeyCase& k : keys) expected += application ? k.application : k.normal;
    expected += typed_hex;
    std::string received =
        BytesReceived({application ? "\033[?1h\033=" : ""}, expected.size() / 2, [&](Terminal& t) {
          for (const KeyCase& k : keys) t.Press(k.key);
          t.Type(typed);
        });
    EXPECT_EQ(received, expected);
  }
}

TEST(TerminalInput, ClicksFollowTheMouseMode) {
  const std::string sgr_left =
      "1b5b3c303b373b334d"
      "1b5b3c303b373b336d";  // ESC[<0;7;3M ESC[<0;7;3m
  struct Case {
    const char* name;
    std::vector<std::string> setup;
    int button;
    std::string expected;  // the click, then "z" typed after it
  };
  const Case cases[] = {
      {"no mouse reporting", {}, 1, "7a"},
      {"normal encoding",
       {"\033[?1000h"},
       1,
       "1b5b4d202723"
       "1b5b4d232723"
       "7a"},
      {"SGR encoding", {"\033[?1000h\033[?1006h"}, 1, sgr_left + "7a"},
      {"SGR right button",
       {"\033[?1000h\033[?1006h"},
       3,
       "1b5b3c323b373b334d"
       "1b5b3c323b373b336d"
       "7a"},
      {"SGR wheel up",
       {"\033[?1000h\033[?1006h"},
       4,
       "1b5b3c36343b373b334d"
       "7a"},
      // Both modes in one sequence, as curses sets them; also cut across two reads.
      {"modes set together", {"\033[?1006;1000h"}, 1, sgr_left + "7a"},
      {"modes set together in two writes", {"\033[?1006;", "1000h"}, 1, sgr_left + "7a"},
      {"reporting switched off again", {"\033[?1006;1000h\033[?1000;1006l"}, 1, "7a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BytesReceived(c.setup, c.expected.size() / 2,
                            [&](Terminal& t) {
                              t.Click(3, 7, c.button);
                              t.Type("z");
                            }),
              c.expected);
  }
}

TEST(TerminalInput, AnswersTheProgramsQueries) {
  auto nothing = [](Terminal&) {};
  // Primary device attributes.
  EXPECT_EQ(BytesReceived({"\033[c"}, 7, nothing), "1b5b3f313b3263");
  // Cursor position report: ESC [ 5 ; 9 R.
  EXPECT_EQ(BytesReceived({"\033[5;9H\033[6n"}, 6, nothing), "1b5b353b3952");
}

TEST(TerminalSize, ProgramSeesTheSizeAndResizes) {
  Terminal t = Shell(
      "trap 'echo \"SIZE $(stty size)\"' WINCH; echo \"START $(stty size)\";"
      " while :; do sleep 10 & wait $!; done",  // a trapped signal interrupts `wait`
      Sized(90, 20));
  ASSERT_TRUE(t.WaitForText("START 20 90")) << t.Dump();
  EXPECT_EQ(t.Row(1).size(), 90u);

  t.Resize(100, 30);
  EXPECT_TRUE(t.WaitForText("SIZE 30 100")) << t.Dump();
  EXPECT_EQ(t.Rows(), 30);
  EXPECT_EQ(t.Row(30).size(), 100u);

  t.Resize(60, 10);
  EXPECT_TRUE(t.WaitForText("SIZE 10 60")) << t.Dump();
  EXPECT_EQ(t.Row(10).size(), 60u);
  EXPECT_THROW(t.Row(11), std::out_of_range);
}

TEST(TerminalProcess, SetsTheEnvironmentAndWorkingDirectory) {
  // Variables the harness must not pass on from the test's own environment.
  setenv("COLUMNS", "7", 1);
  setenv("LINES", "3", 1);
  setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  // The copied shell runs from, and in, its own temporary directory.
  std::string dir;
  {
    ProgramCopy sh("/bin/sh");
    dir = sh.Directory();
    EXPECT_EQ(std::filesystem::path(sh.Path()).parent_path(), dir);
    Options options = Sized(200);
    options.env = {{"KALVOR_PROBE", "probe value"}, {"LC_ALL", "C"}};
    options.workdir = dir;
    Terminal t({sh.Path(), "-c",
                "echo \"TERM=$TERM LANG=$LANG LC_ALL=$LC_ALL\";"
                " echo \"COLUMNS=${COLUMNS-unset} LINES=${LINES-unset}"
                " LC_MESSAGES=${LC_MESSAGES-unset}\";"
                " echo \"PROBE=$KALVOR_PROBE\"; echo \"PWD=$(pwd -P)\""},
               options);
    EXPECT_EQ(t.WaitExit(), 0) << t.Dump();
    EXPECT_TRUE(t.WaitForRowText(1, "TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C ")) << t.Dump();
    EXPECT_TRUE(t.WaitForRowText(2, "COLUMNS=unset LINES=unset LC_MESSAGES=unset")) << t.Dump();
    EXPECT_TRUE(t.WaitForRowText(3, "PROBE=probe value")) << t.Dump();
    EXPECT_TRUE(t.WaitForRowText(4, "PWD=" + std::filesystem::canonical(dir).string() + " "))
        << t.Dump();
  }
  unsetenv("COLUMNS");
  unsetenv("LINES");
  unsetenv("LC_MESSAGES");
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(TerminalProcess, ReportsHowTheProgramEnded) {
  struct Case {
    std::string script;
    int status;
  };
  const Case cases[] = {
      {"exit 0", 0},
      {"exit 3", 3},
      {"kill -TERM $$", 128 + SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Terminal t = Shell(c.script);
    EXPECT_EQ(t.WaitExit(), c.status);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(t.WaitExit(), c.status);  // asking again gives the same answer
  }

  Terminal missing({"/nonexistent/program"});
  EXPECT_EQ(missing.WaitExit(), 127);
  EXPECT_TRUE(missing.WaitForText("cannot execute /nonexistent/program")) << missing.Dump();
}

TEST(TerminalProcess, KeepsAllOutputOfAProgramThatEnded) {
  // Far more than the terminal buffers, so the program can only finish while the harness reads.
  Terminal t = Shell("head -c 300000 /dev/zero | tr '\\0' x; printf '\\033[2J\\033[HLAST'");
  ASSERT_EQ(t.WaitExit(), 0);
  EXPECT_GE(t.RawOutput().size(), 300000u + 4);
  EXPECT_EQ(t.Text(1, 1, 5), "LAST ") << t.Dump();
}

TEST(TerminalProcess, WaitingGivesUpOnceTheOutputHasEnded) {
  Terminal t = Shell("printf done");
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(t.WaitForText("never shown", 10s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_TRUE(t.WaitForText("done"));
}

TEST(TerminalProcess, PumpReadsUntilTheOutputSettles) {
  // The pause is what is being tested: output arriving in two bursts.
  Terminal t = Shell("printf first; sleep 0.1; printf ' second'; read x");
  ASSERT_TRUE(t.WaitForText("first")) << t.Dump();
  t.Pump(700ms);
  EXPECT_TRUE(t.Row(1).starts_with("first second")) << t.Dump();
}

TEST(TerminalProcess, TimesOutAndKillsAProgramThatWillNotEnd) {
  pid_t pid;
  auto start = std::chrono::steady_clock::now();
  {
    Terminal t = Shell("trap '' HUP INT TERM; sleep 30");
    pid = t.Pid();
    EXPECT_EQ(t.WaitExit(200ms), -1);
    EXPECT_TRUE(t.Running());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_EQ(kill(pid, 0), -1);  // gone and reaped
  EXPECT_EQ(errno, ESRCH);
}

TEST(TerminalProcess, ReportsTheTerminalModes) {
  Terminal t = Shell("stty -echo -icanon; printf READY; head -c 1 >/dev/null");
  ASSERT_TRUE(t.WaitForText("READY")) << t.Dump();
  termios modes = t.TtyModes();
  EXPECT_EQ(modes.c_lflag & ECHO, 0u);
  EXPECT_EQ(modes.c_lflag & ICANON, 0u);
  EXPECT_NE(modes.c_lflag & ISIG, 0u);
  t.Type("q");
  EXPECT_EQ(t.WaitExit(), 0) << t.Dump();
}

}  // namespace
}  // namespace kalvor::e2e
