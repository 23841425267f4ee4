// The command line's figures: one conversion as a whole process, the
// throughput of batch conversions (a file or a pipe in, a pipe out), and
// time and memory on hostile input (a line of 500,000 words, ever new
// unknown names). Prints figures, asserts nothing.
//
//   kalvor_cli_bench <kalvor> [process runs]
//
// (built with the path of kalvor_bench_rusage, which reads a child's peak
// memory).
//
// No terminal is involved: the program's output goes to a pipe or /dev/null.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The targets the figures are read against.
constexpr double kProcessMs = 3.0;                // one conversion, start to end
constexpr double kConversionsPerSecond = 200000;  // batch throughput
// One conversion's processor time against that of kalvor --version: the
// lookup must not build more than it needs.
constexpr double kProcessTimeRatio = 1.3;
constexpr int kBatchLines = 100000;
constexpr int kMillion = 1000000;
constexpr int kLongLineWords = 500000;
constexpr int kUnknownNames = 50000;
constexpr double kLongLineMs = 1000;     // the 500,000-word line
constexpr double kHostileRssKb = 10240;  // any number of unknown names
constexpr int kBatchRuns = 7;
constexpr int kWarmUps = 5;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Stats {
  double median = 0;
  double min = 0;
  double max = 0;
};

Stats Summarize(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return {values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2, values.front(),
          values.back()};
}

// Runs `args` with standard input from `input` (or /dev/null), standard
// output into `output` (or /dev/null when null) and standard error to
// /dev/null; returns the exit status. With `cpuMs`, the processor time the
// process used (user and system), in milliseconds.
int Run(const std::vector<std::string>& args, const char* input, std::string* output,
        double* cpuMs = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input ? input : "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int out[2] = {-1, -1};
  if (output != nullptr) {
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  if (output != nullptr) {
    close(out[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
      output->append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
  }
  if (cpuMs != nullptr) {
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    *cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Output read from a pipe and counted, as a consumer downstream would.
std::size_t PipedBytes(const std::vector<std::string>& args, const char* input) {
  std::string output;
  Run(args, input, &output);
  return output.size();
}

// Whole-process times of `args`, in milliseconds, output read from a pipe.
std::vector<double> TimeProcess(const std::vector<std::string>& args, int runs) {
  std::vector<double> times;
  for (int i = 0; i < kWarmUps + runs; ++i) {
    std::string output;
    const auto start = Clock::now();
    Run(args, nullptr, &output);
    const auto end = Clock::now();
    if (i >= kWarmUps) times.push_back(Ms(end - start));
  }
  return times;
}

// Batch lines over units of many screens, each pair named as a person
// would, values varying.
std::string BatchInput(int lines = kBatchLines) {
  static const char* const kPairs[][2] = {
      {"m", "ft"},
      {"g", "ft/s2"},
      {"psi", "kPa"},
      {"Celsius", "F"},
      {"foot", "inch"},
      {"km/h", "mi/h"},
      {"atm", "psi"},
      {"N", "lbf"},
      {"mm", "in"},
      {"kg", "g"},
      {"radian", "deg"},
      {"acre", "m2"},
      {"litre", "m3"},
      {"'free fall'", "m/s2"},
      {"'energy J'", "erg"},
      {"W", "kW"},
      {"'grade (to degrees)'", "'degree (angular)'"},
      {"kelvin", "Rankine"},
      {"um", "nm"},
      {"ohm", "abohm"},
  };
  std::string input;
  unsigned value = 12345;
  for (int i = 0; i < lines; ++i) {
    const auto& pair = kPairs[static_cast<size_t>(i) % std::size(kPairs)];
    value = value * 1103515245u + 12345u;
    input += std::to_string(value % 100000) + "." + std::to_string(value % 97) + " " + pair[0] +
             " " + pair[1] + "\n";
  }
  return input;
}

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kalvor_cli_bench <kalvor> [process runs]\n");
    return 2;
  }
  const std::string kalvor = argv[1];
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 201;
  const double loadBefore = LoadAverage();

  // 1. One conversion as a whole process, and the floor any process pays.
  const std::vector<std::string> conversion = {kalvor, "-t", "1", "g", "ft/s2"};
  std::string answer;
  if (Run(conversion, nullptr, &answer) != 0 || answer != "32.174048556\n") {
    std::fprintf(stderr, "kalvor -t 1 g ft/s2 printed \"%s\"\n", answer.c_str());
    return 1;
  }
  std::vector<double> kalvorTimes;
  std::vector<double> floorTimes;
  for (int i = 0; i < runs; ++i) {
    // Interleaved, so that the machine's other work weighs on both alike.
    const auto k = TimeProcess(conversion, 1);
    const auto f = TimeProcess({"/bin/true"}, 1);
    kalvorTimes.insert(kalvorTimes.end(), k.begin(), k.end());
    floorTimes.insert(floorTimes.end(), f.begin(), f.end());
  }
  const Stats k = Summarize(kalvorTimes);
  const Stats f = Summarize(floorTimes);

  // 1b. Processor time of one conversion and of kalvor --version, interleaved.
  const std::vector<std::string> version = {kalvor, "--version"};
  std::vector<double> conversionCpu;
  std::vector<double> versionCpu;
  for (int i = 0; i < runs; ++i) {
    double cpu = 0;
    Run(conversion, nullptr, nullptr, &cpu);
    conversionCpu.push_back(cpu);
    Run(version, nullptr, nullptr, &cpu);
    versionCpu.push_back(cpu);
  }
  const Stats cc = Summarize(conversionCpu);
  const Stats vc = Summarize(versionCpu);
  const double ratio = vc.median > 0 ? cc.median / vc.median : 0;

  // 2. Batch throughput.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kalvor-batch-" + std::to_string(getpid()));
  std::ofstream(file) << BatchInput();
  std::vector<double> batchTimes;
  int batchStatus = 0;
  for (int i = 0; i < kBatchRuns; ++i) {
    const auto start = Clock::now();
    batchStatus |= Run({kalvor, "-t", "-"}, file.c_str(), nullptr);
    batchTimes.push_back(Ms(Clock::now() - start));
  }
  std::filesystem::remove(file);
  const Stats b = Summarize(batchTimes);
  const double perSecond = kBatchLines / (b.median / 1000);

  // 3. A million lines, output to /dev/null and to a pipe read downstream.
  std::ofstream(file) << BatchInput(kMillion);
  auto start = Clock::now();
  Run({kalvor, "-t", "-"}, file.c_str(), nullptr);
  const double millionMs = Ms(Clock::now() - start);
  start = Clock::now();
  const std::size_t pipedBytes = PipedBytes({kalvor, "-t", "-"}, file.c_str());
  const double millionPipedMs = Ms(Clock::now() - start);

  // 4. Hostile input: one line of 500,000 words in a quoted name; then ever
  // new unknown names, one a line, whose lookups are not all kept.
  {
    std::string line = "1 \"";
    for (int i = 0; i < kLongLineWords; ++i) line += i == 0 ? "a" : " a";
    std::ofstream(file) << line << "\" m\n";
  }
  start = Clock::now();
  Run({kalvor, "-"}, file.c_str(), nullptr);
  const double longLineMs = Ms(Clock::now() - start);
  {
    std::ofstream names(file);
    for (int i = 0; i < kUnknownNames; ++i) {
      names << "1 " << std::string(90, 'q') << i << " ft\n";
    }
  }
  // Through the small process that reads the peak: a child's own figure
  // would count what it shared with this one.
  const std::filesystem::path rssFile = file.string() + ".rss";
  start = Clock::now();
  Run({KALVOR_BENCH_RUSAGE, rssFile.string(), kalvor, "-"}, file.c_str(), nullptr);
  const double unknownMs = Ms(Clock::now() - start);
  long unknownRssKb = 0;
  std::ifstream(rssFile) >> unknownRssKb;
  std::filesystem::remove(rssFile);
  std::filesystem::remove(file);

  std::printf(
      "Command line (%d process runs, %d batch runs; load average %.2f before, %.2f after)\n", runs,
      kBatchRuns, loadBefore, LoadAverage());
  std::printf(
      "  kalvor -t 1 g ft/s2, whole process  median %6.3f ms  min %6.3f  max %6.3f"
      "   target <= %.1f ms: %s\n",
      k.median, k.min, k.max, kProcessMs, Verdict(k.median <= kProcessMs));
  std::printf("  /bin/true, the floor of any process median %6.3f ms  min %6.3f  max %6.3f\n",
              f.median, f.min, f.max);
  std::printf("  kalvor -t 1 g ft/s2, processor time   median %6.3f ms  min %6.3f  max %6.3f\n",
              cc.median, cc.min, cc.max);
  std::printf("  kalvor --version, processor time     median %6.3f ms  min %6.3f  max %6.3f\n",
              vc.median, vc.min, vc.max);
  std::printf(
      "  conversion / --version, medians      %6.2f"
      "   target <= %.1f: %s\n",
      ratio, kProcessTimeRatio, Verdict(ratio <= kProcessTimeRatio));
  std::printf("  batch of %d lines (kalvor -t -)    median %6.1f ms  min %6.1f  max %6.1f\n",
              kBatchLines, b.median, b.min, b.max);
  std::printf(
      "  batch throughput                     %9.0f conversions/s"
      "   target >= %.0f: %s%s\n",
      perSecond, kConversionsPerSecond, Verdict(perSecond >= kConversionsPerSecond),
      batchStatus != 0 ? "  (some lines FAILED)" : "");
  std::printf("  batch of %d lines to /dev/null        %6.0f ms  %9.0f conversions/s\n", kMillion,
              millionMs, kMillion / (millionMs / 1000));
  std::printf("  batch of %d lines to a pipe           %6.0f ms  %9.0f conversions/s (%zu bytes)\n",
              kMillion, millionPipedMs, kMillion / (millionPipedMs / 1000), pipedBytes);
  std::printf("  one line of %d words                %6.0f ms   target < %.0f ms: %s\n",
              kLongLineWords, longLineMs, kLongLineMs, Verdict(longLineMs < kLongLineMs));
  std::printf(
      "  %d distinct unknown names           %6.0f ms  peak RSS %ld KB   target < %.0f KB: %s\n",
      kUnknownNames, unknownMs, unknownRssKb, kHostileRssKb,
      Verdict(static_cast<double>(unknownRssKb) < kHostileRssKb));
  return 0;
}
