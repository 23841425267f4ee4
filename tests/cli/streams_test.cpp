// The batch and the one-line commands on the streams scripts give them:
// standard input that is a directory or closed, output that is closed, full
// or read by nobody with SIGPIPE ignored, and a program that writes one line
// and waits for its answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kalvor::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(10);

// Standard input, output and error of the program: a descriptor, or -1 for
// closed.
struct Streams {
  int in;
  int out;
  int err;
};

pid_t Start(const std::vector<std::string>& arguments, const Streams& streams, bool ignoreSigpipe) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int fds[3] = {streams.in, streams.out, streams.err};
  // Above the standard three, so that no dup2 overwrites a source.
  int moved[3];
  for (int i = 0; i < 3; ++i) moved[i] = fds[i] < 0 ? -1 : fcntl(fds[i], F_DUPFD_CLOEXEC, 10);
  for (int i = 0; i < 3; ++i) {
    if (moved[i] < 0) {
      close(i);
    } else {
      dup2(moved[i], i);
    }
  }
  signal(SIGPIPE, ignoreSigpipe ? SIG_IGN : SIG_DFL);
  setenv("LC_ALL", "C.UTF-8", 1);
  std::vector<char*> argv = {const_cast<char*>(KALVOR_BINARY)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(KALVOR_BINARY, argv.data());
  _exit(127);
}

// The exit status, or nothing (the program killed) when it has not ended
// within the patience given.
std::optional<int> EndOf(pid_t child) {
  const auto until = Clock::now() + kPatience;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > until) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// One line from `fd`, waiting for it at most the patience given; nothing
// when it did not come.
std::optional<std::string> LineWithin(int fd) {
  std::string line;
  const auto until = Clock::now() + kPatience;
  while (Clock::now() < until) {
    pollfd ready = {fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) return std::nullopt;
    if (c == '\n') return line;
    line.push_back(c);
  }
  return std::nullopt;
}

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) == 0) read = fds[0], write = fds[1];
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void CloseWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
};

// A read or a write that fails is one line with the reason and status 1,
// never a success.
TEST(StreamsTest, FailedReadsAndWritesEndWithTheReason) {
  enum class In { kDirectory, kClosed, kLine };
  enum class Out { kClosed, kFull };
  const struct {
    std::vector<std::string> arguments;
    In in;
    std::optional<Out> out;
    std::string err;
  } cases[] = {
      {{"-"}, In::kDirectory, std::nullopt, "kalvor: cannot read standard input: Is a directory\n"},
      {{"-t", "-"},
       In::kClosed,
       std::nullopt,
       "kalvor: cannot read standard input: Bad file descriptor\n"},
      {{"-t", "-"},
       In::kLine,
       Out::kFull,
       "kalvor: cannot write the output: No space left on device\n"},
      {{"1", "m", "ft"},
       In::kLine,
       Out::kFull,
       "kalvor: cannot write the output: No space left on device\n"},
      {{"1", "m", "ft"},
       In::kLine,
       Out::kClosed,
       "kalvor: cannot write the output: Bad file descriptor\n"},
      {{"-"}, In::kLine, Out::kClosed, "kalvor: cannot write the output: Bad file descriptor\n"},
      {{"--list"},
       In::kLine,
       Out::kClosed,
       "kalvor: cannot write the output: Bad file descriptor\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err + " from " + c.arguments.back());
    Pipe input, output, error;
    int in = -1;
    if (c.in == In::kDirectory) in = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (c.in == In::kLine) {
      ASSERT_EQ(write(input.write, "1 m ft\n", 7), 7);
      input.CloseWrite();
      in = input.read;
    }
    int out = output.write;
    if (c.out == Out::kFull) out = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (c.out == Out::kClosed) out = -1;
    const pid_t child = Start(c.arguments, {in, out, error.write}, false);
    if (c.in == In::kDirectory) close(in);
    if (c.out == Out::kFull) close(out);
    output.CloseWrite();
    error.CloseWrite();
    EXPECT_EQ(ReadAll(error.read), c.err);
    EXPECT_EQ(ReadAll(output.read), "");
    EXPECT_EQ(EndOf(child), 1);
  }
}

// With SIGPIPE ignored, a batch whose reader has gone ends at once, saying
// so, however much input is still coming.
TEST(StreamsTest, BatchEndsWhenItsReaderHasGoneWithSigpipeIgnored) {
  Pipe input, output, error;
  const pid_t child = Start({"-t", "-"}, {input.read, output.write, error.write}, true);
  input.CloseRead();
  output.CloseWrite();
  error.CloseWrite();
  // Lines without end, as from yes(1), until the program stops reading.
  std::thread feeder([fd = input.write] {
    signal(SIGPIPE, SIG_IGN);
    const std::string lines = [] {
      std::string text;
      for (int i = 0; i < 1000; ++i) text += "1 m ft\n";
      return text;
    }();
    while (write(fd, lines.data(), lines.size()) > 0) {
    }
  });
  EXPECT_EQ(LineWithin(output.read), "3.280839895");
  output.CloseRead();
  const std::optional<int> status = EndOf(child);
  input.CloseWrite();
  feeder.join();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadAll(error.read), "kalvor: cannot write the output: Broken pipe\n");
}

// A program that writes a line and waits for its answer gets it at once,
// a failed line's empty one included, although the output is a pipe.
TEST(StreamsTest, CoprocessGetsEachAnswerBeforeItsNextLine) {
  Pipe input, output, error;
  const pid_t child = Start({"-t", "-"}, {input.read, output.write, error.write}, false);
  input.CloseRead();
  output.CloseWrite();
  error.CloseWrite();
  const struct {
    std::string line;
    std::string answer;
  } exchanges[] = {
      {"1 m ft\n", "3.280839895"},
      {"1 nothing ft\n", ""},
      {"3 foot inch\n", "36"},
  };
  for (const auto& exchange : exchanges) {
    SCOPED_TRACE(exchange.line);
    ASSERT_EQ(write(input.write, exchange.line.data(), exchange.line.size()),
              static_cast<ssize_t>(exchange.line.size()));
    EXPECT_EQ(LineWithin(output.read), exchange.answer);
  }
  input.CloseWrite();
  EXPECT_EQ(EndOf(child), 1);
}

}  // namespace
}  // namespace kalvor::test
