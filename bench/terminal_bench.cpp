// Start-up, keystroke, conversion and memory figures of the program, measured
// through the end-to-end harness: the program runs in an 80x25 pseudo-terminal
// and its screen is read back through libvterm. Prints figures, asserts nothing.
//
//   kalvor_terminal_bench <kalvor> <bare screen program> [runs [name=path ...]]
//
// A third program, `units` from the PATH, is timed to its first prompt when it
// is installed (KALVOR_BENCH_UNITS names another path, or "" to leave it out).
// Each name=path is another build of kalvor, timed to its class menu in the same
// interleaved runs, to compare builds.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using kalvor::e2e::Key;
using kalvor::e2e::Options;
using kalvor::e2e::ProgramCopy;
using kalvor::e2e::Terminal;
using Predicate = std::function<bool(const Terminal&)>;

// The targets the figures are read against.
constexpr double kReadyVsBare = 1.1;       // kalvor's ready time at most this times the bare one
constexpr double kUnitsVsKalvor = 1.5;     // units' ready time at least this times kalvor's
constexpr long kPeakMemoryKiB = 3 * 1024;  // 3 MB
constexpr size_t kFirstScreenBytes = 9 * 1024;
constexpr size_t kKeyBytes = 64;
constexpr double kFindKeyCpuMs = 1.0;  // the program's own time for a key in Find

// No output for this long: the screen has settled.
constexpr auto kQuiet = 40ms;
// Generous: a program that is not ready by then has failed, and the run says so.
constexpr auto kReadyTimeout = 10s;
constexpr int kMemoryRuns = 3;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}
double Us(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

long long MonotonicNs(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

struct Stats {
  double median = 0;
  double min = 0;
  double max = 0;
  size_t n = 0;
};

Stats Summarize(std::vector<double> values) {
  Stats s;
  s.n = values.size();
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  s.median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
  s.min = values.front();
  s.max = values.back();
  return s;
}

// ---------------------------------------------------------------------------
// The table.

struct Row {
  std::string figure;
  std::string value;
  std::string target;
  std::string verdict;  // "met", "MISSED" or ""
};
std::vector<Row> g_rows;

std::string Format(const char* format, auto... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

void Add(std::string figure, std::string value, std::string target = "", int met = -1) {
  g_rows.push_back({std::move(figure), std::move(value), std::move(target),
                    met < 0 ? "" : (met ? "met" : "MISSED")});
}

void Section(std::string title) {
  g_rows.push_back({std::move(title), "", "", "#"});
}

std::string TimeStats(const Stats& s) {
  return Format("median %8.3f ms  min %8.3f  max %8.3f  (n=%zu)", s.median, s.min, s.max, s.n);
}

void PrintTable() {
  size_t figureWidth = 0;
  size_t valueWidth = 0;
  for (const Row& row : g_rows) {
    if (row.verdict == "#") continue;
    figureWidth = std::max(figureWidth, row.figure.size());
    valueWidth = std::max(valueWidth, row.value.size());
  }
  for (const Row& row : g_rows) {
    if (row.verdict == "#") {
      std::printf("\n%s\n", row.figure.c_str());
      continue;
    }
    if (row.target.empty()) {
      std::printf("  %-*s  %s\n", static_cast<int>(figureWidth), row.figure.c_str(),
                  row.value.c_str());
    } else {
      std::printf("  %-*s  %-*s  target %s: %s\n", static_cast<int>(figureWidth),
                  row.figure.c_str(), static_cast<int>(valueWidth), row.value.c_str(),
                  row.target.c_str(), row.verdict.c_str());
    }
  }
  std::fflush(stdout);
}

// ---------------------------------------------------------------------------
// Harness helpers.

// Waits until no output has arrived for `quiet` and returns when the last output arrived
// (`last` if none did). The harness wakes on each arrival, so the time is that of the read.
Clock::time_point Settle(Terminal& t, Clock::duration quiet, Clock::time_point last) {
  for (;;) {
    const size_t size = t.RawOutput().size();
    const auto remaining = last + quiet - Clock::now();
    const auto wait = std::max(1ms, std::chrono::ceil<std::chrono::milliseconds>(remaining));
    const bool more =
        t.WaitFor([size](const Terminal& x) { return x.RawOutput().size() != size; }, wait);
    if (more) {
      last = Clock::now();
      continue;
    }
    if (Clock::now() - last >= quiet) return last;
  }
}

struct KeySample {
  double ms = 0;
  size_t bytes = 0;
};

// Time from sending a key to the last byte of the answer, and the bytes of the answer.
KeySample MeasureKey(Terminal& t, const std::function<void(Terminal&)>& press) {
  t.Pump();
  const size_t before = t.RawOutput().size();
  const auto start = Clock::now();
  press(t);
  const auto last = Settle(t, kQuiet, start);
  return {Ms(last - start), t.RawOutput().size() - before};
}

bool ClassMenuComplete(const Terminal& t) {
  return t.Row(22).find("WORK") != std::string::npos &&
         t.Row(25).find("Alt-X") != std::string::npos;
}

bool ScreenHas(const Terminal& t, std::string_view text) {
  for (int r = 1; r <= t.Rows(); ++r) {
    if (t.Row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

void Require(bool ok, const Terminal& t, const char* what) {
  if (!ok) throw std::runtime_error(std::string("timed out waiting for ") + what + "\n" + t.Dump());
}

// ---------------------------------------------------------------------------
// 1. Ready time.

struct Program {
  std::string name;
  std::vector<std::string> argv;
  bool copy = false;  // run a fresh copy of argv[0] each time
  Predicate ready;
  bool stamps = false;
};

struct ReadySample {
  double ms = 0;
  double firstByteMs = 0;  // spawn to the first byte of output
  size_t bytesAtReady = 0;
  size_t bytesSettled = 0;
  // From the bare program's own clock: spawn to main, main to screen written, screen written
  // to the harness seeing it.
  std::optional<double> toMain, toDrawn, toSeen;
};

std::optional<std::pair<long long, long long>> ReadStamps(const std::string& path) {
  std::ifstream in(path);
  long long entered = 0;
  long long drawn = 0;
  if (!(in >> entered >> drawn)) return std::nullopt;
  return std::make_pair(entered, drawn);
}

ReadySample MeasureReady(const Program& program) {
  std::optional<ProgramCopy> copy;
  std::vector<std::string> argv = program.argv;
  Options options;
  std::string stampPath;
  if (program.copy) {
    copy.emplace(argv[0]);
    argv[0] = copy->Path();
    options.workdir = copy->Directory();
    if (program.stamps) {
      stampPath = copy->Directory() + "/stamp";
      options.env.emplace_back("KALVOR_BENCH_STAMP", stampPath);
    }
  } else {
    options.workdir = std::filesystem::temp_directory_path().string();
  }
  Clock::time_point stop{};
  Clock::time_point firstByte{};
  const auto start = Clock::now();
  Terminal t(argv, options);
  const bool ok = t.WaitFor(
      [&](const Terminal& x) {
        if (firstByte == Clock::time_point{} && !x.RawOutput().empty()) firstByte = Clock::now();
        if (!program.ready(x)) return false;
        stop = Clock::now();
        return true;
      },
      kReadyTimeout);
  Require(ok, t, (program.name + " to be ready").c_str());
  ReadySample s;
  s.ms = Ms(stop - start);
  s.firstByteMs = Ms(firstByte - start);
  s.bytesAtReady = t.RawOutput().size();
  Settle(t, kQuiet, stop);
  s.bytesSettled = t.RawOutput().size();
  if (!stampPath.empty()) {
    if (auto stamps = ReadStamps(stampPath)) {
      s.toMain = Ms(std::chrono::nanoseconds(stamps->first - MonotonicNs(start)));
      s.toDrawn = Ms(std::chrono::nanoseconds(stamps->second - stamps->first));
      s.toSeen = Ms(std::chrono::nanoseconds(MonotonicNs(stop) - stamps->second));
    }
  }
  return s;
}

// How long one look at the class menu's condition takes on a finished screen.
double PredicateCostUs(const std::string& kalvor) {
  ProgramCopy copy(kalvor);
  Options options;
  options.workdir = copy.Directory();
  Terminal t({copy.Path()}, options);
  Require(t.WaitFor(ClassMenuComplete, kReadyTimeout), t, "the class menu");
  constexpr int kLooks = 2000;
  int hits = 0;
  const auto start = Clock::now();
  for (int i = 0; i < kLooks; ++i) hits += ClassMenuComplete(t) ? 1 : 0;
  const double us = Us(Clock::now() - start) / kLooks;
  return hits == kLooks ? us : -1;
}

// What one read round of the harness costs when the program is silent: the least that lies
// between two looks at the screen.
double PollRoundUs() {
  Terminal t({"/bin/sh", "-c", "exec sleep 5"});
  constexpr int kRounds = 200;
  const auto start = Clock::now();
  for (int i = 0; i < kRounds; ++i) t.Pump();
  return Us(Clock::now() - start) / kRounds;
}

// ---------------------------------------------------------------------------
// 2. Keystrokes.

struct KalvorRun {
  ProgramCopy copy;
  Terminal t;
  explicit KalvorRun(const std::string& kalvor, const Options& base = {})
      : copy(kalvor), t({copy.Path()}, WithWorkdir(base, copy.Directory())) {}
  static Options WithWorkdir(Options o, const std::string& dir) {
    o.workdir = dir;
    return o;
  }
  void ReadyAndSettled() {
    Require(t.WaitFor(ClassMenuComplete, kReadyTimeout), t, "the class menu");
    Settle(t, kQuiet, Clock::now());
  }
};

// How a key's bytes are read: against the target (an arrow key in the class
// menu), or shown beside it.
enum class BytesTarget { kClassMenuArrow, kNone };

void AddKeyFigures(const std::string& what, const std::vector<KeySample>& samples,
                   BytesTarget target, std::string_view aside = {}) {
  std::vector<double> ms;
  std::vector<double> bytes;
  for (const KeySample& s : samples) {
    ms.push_back(s.ms);
    bytes.push_back(static_cast<double>(s.bytes));
  }
  const Stats time = Summarize(ms);
  const Stats size = Summarize(bytes);
  Add(what + ": time", TimeStats(time));
  const std::string text =
      Format("median %6.0f B   min %6.0f  max %6.0f", size.median, size.min, size.max);
  if (target == BytesTarget::kClassMenuArrow) {
    // The median is the figure: the largest key re-sends two long item names
    // in their new colours, and no terminal description offers a way to
    // recolour cells in place, so its bytes have a floor above the target.
    Add(what + ": bytes", text, Format("median <= %zu B", kKeyBytes), size.median <= kKeyBytes);
  } else {
    Add(what + ": bytes", text + "   " + std::string(aside));
  }
}

void KeystrokeFigures(const std::string& kalvor, int runs) {
  KalvorRun run(kalvor);
  run.ReadyAndSettled();
  Terminal& t = run.t;
  auto press = [](Key key) { return [key](Terminal& x) { x.Press(key); }; };

  // The class menu: 38 items, all on screen; Down moves the highlight one item.
  std::vector<KeySample> menuDown;
  for (int item = 1; static_cast<int>(menuDown.size()) < runs; ++item) {
    if (item == 38) {
      t.Press(Key::Home);
      Settle(t, kQuiet, Clock::now());
      item = 1;
    }
    menuDown.push_back(MeasureKey(t, press(Key::Down)));
  }
  AddKeyFigures("Down in the class menu", menuDown, BytesTarget::kClassMenuArrow);

  // The material list: 531 items in columns of 17, two columns on screen.
  t.Press(Key::Home);
  Settle(t, kQuiet, Clock::now());
  t.Type("MAT");
  t.Press(Key::Enter);
  Require(t.WaitFor([](const Terminal& x) {
    return ScreenHas(x, "MATERIAL DENSITY") &&
           x.Row(5).find("Acetylene (gas, STP)") != std::string::npos;
  }),
          t, "the material list");
  Settle(t, kQuiet, Clock::now());
  constexpr int kCount = 531;
  constexpr int kRows = 17;
  constexpr int kPage = 2 * kRows;
  auto home = [&t] {
    t.Press(Key::Home);
    Settle(t, kQuiet, Clock::now());
  };

  // Down within the two columns on screen: only the two items change.
  std::vector<KeySample> listDown;
  for (int item = 1; static_cast<int>(listDown.size()) < runs; ++item) {
    if (item == kPage) {
      home();
      item = 1;
    }
    listDown.push_back(MeasureKey(t, press(Key::Down)));
  }
  AddKeyFigures("Down in the material list", listDown, BytesTarget::kNone, "(two items repainted)");

  // Down from the bottom of the right column: the list scrolls by one column.
  std::vector<KeySample> sideways;
  int item = kCount;  // forces the start below
  while (static_cast<int>(sideways.size()) < runs) {
    if (item + kRows > kCount) {
      home();
      t.Press(Key::Right);  // item 18, still in the first two columns
      item = 1 + kRows;
    }
    // To the bottom of the right column on screen...
    for (int i = 0; i < kRows - 1; ++i) t.Press(Key::Down);
    item += kRows - 1;
    Settle(t, kQuiet, Clock::now());
    // ...and one more, into the column to its right.
    sideways.push_back(MeasureKey(t, press(Key::Down)));
    ++item;
  }
  AddKeyFigures("Down scrolling the material list sideways", sideways, BytesTarget::kNone,
                "(the list repainted)");

  // PgDn: the next two columns.
  std::vector<KeySample> pageDown;
  home();
  item = 1;
  while (static_cast<int>(pageDown.size()) < runs) {
    if (item + kPage > kCount) {
      home();
      item = 1;
    }
    pageDown.push_back(MeasureKey(t, press(Key::PageDown)));
    item += kPage;
  }
  AddKeyFigures("PgDn in the material list", pageDown, BytesTarget::kNone, "(not an arrow key)");
}

// ---------------------------------------------------------------------------
// 2b. Keystrokes in Find: the list follows each key.

// The processor time the process has had so far, as the scheduler accounts it.
long long CpuNs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  in >> ns;
  return ns;
}

struct FindSample {
  KeySample key;
  double cpuMs = -1;
};

// Types `before` into the empty line (not counted), then measures the key `last`, then erases
// the line again.
FindSample MeasureFindKey(Terminal& t, std::string_view before, char last) {
  t.Type(before);
  Settle(t, kQuiet, Clock::now());
  const long long cpuBefore = CpuNs(t.Pid());
  FindSample s;
  s.key = MeasureKey(t, [last](Terminal& x) { x.Type(std::string(1, last)); });
  const long long cpuAfter = CpuNs(t.Pid());
  if (cpuBefore >= 0 && cpuAfter >= 0) s.cpuMs = Ms(std::chrono::nanoseconds(cpuAfter - cpuBefore));
  for (size_t i = 0; i <= before.size(); ++i) t.Press(Key::Backspace);
  Settle(t, kQuiet, Clock::now());
  return s;
}

void AddFindFigures(const std::string& what, const std::vector<FindSample>& samples) {
  std::vector<double> ms;
  std::vector<double> bytes;
  std::vector<double> cpu;
  for (const FindSample& s : samples) {
    ms.push_back(s.key.ms);
    bytes.push_back(static_cast<double>(s.key.bytes));
    if (s.cpuMs >= 0) cpu.push_back(s.cpuMs);
  }
  Add(what + ": time", TimeStats(Summarize(ms)));
  const Stats size = Summarize(bytes);
  Add(what + ": bytes",
      Format("median %6.0f B   min %6.0f  max %6.0f", size.median, size.min, size.max));
  if (cpu.empty()) {
    Add(what + ": program time", "not available (no /proc/<pid>/schedstat)");
    return;
  }
  const Stats used = Summarize(cpu);
  Add(what + ": program time",
      Format("median %8.3f ms  min %8.3f  max %8.3f", used.median, used.min, used.max),
      Format("< %.1f ms (median)", kFindKeyCpuMs), used.median < kFindKeyCpuMs);
}

// In a terminal of `cols` x `rows`: the Find window and its list grow with it.
void FindFigures(const std::string& kalvor, int runs, int cols, int rows) {
  Options size;
  size.cols = cols;
  size.rows = rows;
  KalvorRun run(kalvor, size);
  Terminal& t = run.t;
  Require(t.WaitFor(
              [rows](const Terminal& x) {
                return ScreenHas(x, " WORK ") && x.Row(rows).find("Alt-X") != std::string::npos;
              },
              kReadyTimeout),
          t, "the class menu");
  Settle(t, kQuiet, Clock::now());
  t.Press(Key::F3);
  Require(t.WaitForText("► FIND UNIT ◄"), t, "the Find window");
  Settle(t, kQuiet, Clock::now());
  std::vector<FindSample> oneLetter;
  std::vector<FindSample> word;
  for (int i = 0; i < runs; ++i) {
    // "e": of all letters the one that most units, scales and materials hold.
    oneLetter.push_back(MeasureFindKey(t, "", 'e'));
    // The last letter of a whole name: the gallons of three classes.
    word.push_back(MeasureFindKey(t, "gallo", 'n'));
  }
  const std::string at = Format(" at %dx%d", cols, rows);
  AddFindFigures("Find, first letter \"e\" (the longest list)" + at, oneLetter);
  AddFindFigures("Find, last letter of \"gallon\"" + at, word);
}

// ---------------------------------------------------------------------------
// 3. A whole conversion.

struct ConversionSample {
  double ms = 0;
  size_t bytes = 0;
};

// ACCELERATION is the first class: Enter opens it; "fr" finds free fall; 1 is the value; Up
// on the to-list is feet per second squared.
ConversionSample Convert(Terminal& t) {
  t.Pump();
  const size_t before = t.RawOutput().size();
  Clock::time_point stop{};
  const auto start = Clock::now();
  t.Press(Key::Enter);
  Require(t.WaitForText("► CONVERT FROM ◄"), t, "the from-list");
  t.Type("fr");
  t.Press(Key::Enter);
  Require(t.WaitForRowText(14, "free fall, standard (g)"), t, "the value window");
  t.Type("1");
  t.Press(Key::Enter);
  Require(t.WaitForText("◄► CONVERT TO ◄►"), t, "the to-list");
  t.Press(Key::Up);
  t.Press(Key::Enter);
  Require(t.WaitFor([&stop](const Terminal& x) {
    if (x.Row(12).find("32.174048556") == std::string::npos) return false;
    stop = Clock::now();
    return true;
  }),
          t, "the result");
  ConversionSample s;
  s.ms = Ms(stop - start);
  Settle(t, kQuiet, stop);
  s.bytes = t.RawOutput().size() - before;
  return s;
}

void ConversionFigures(const std::string& kalvor, int runs) {
  std::vector<double> ms;
  std::vector<double> bytes;
  for (int i = 0; i < runs; ++i) {
    KalvorRun run(kalvor);
    run.ReadyAndSettled();
    const ConversionSample s = Convert(run.t);
    ms.push_back(s.ms);
    bytes.push_back(static_cast<double>(s.bytes));
  }
  Add("Conversion 1 g to ft/s2 by keys: time", TimeStats(Summarize(ms)));
  Add("Conversion 1 g to ft/s2 by keys: bytes", Format("median %6.0f B", Summarize(bytes).median));
}

// ---------------------------------------------------------------------------
// 4. Peak memory.

long StatusKiB(pid_t pid, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  }
  return -1;
}

// The program's only child: the measured program under the helper that reports its usage.
pid_t OnlyChild(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  long child = -1;
  in >> child;
  return static_cast<pid_t>(child);
}

struct MemorySample {
  long maxRssKiB = -1;  // ru_maxrss from wait4, through kalvor_bench_rusage
  long hwmKiB = -1;     // VmHWM just before the program was asked to leave
  int exitStatus = -1;
};

// Runs `built` (a fresh copy of it when `copy`) under the helper, waits for `ready`, does
// `work`, reads VmHWM, ends the program with `leave` and reads the ru_maxrss the helper got.
MemorySample MeasureMemory(const std::string& built, bool copy, const Predicate& ready,
                           const std::function<void(Terminal&)>& work,
                           const std::function<void(Terminal&)>& leave) {
  namespace fs = std::filesystem;
  std::string scratch = (fs::temp_directory_path() / "kalvor-bench-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  struct Remove {
    std::string dir;
    ~Remove() {
      std::error_code ignored;
      fs::remove_all(dir, ignored);
    }
  } remove{scratch};
  std::optional<ProgramCopy> programCopy;
  std::string path = built;
  Options options;
  options.workdir = scratch;
  if (copy) {
    programCopy.emplace(built);
    path = programCopy->Path();
    options.workdir = programCopy->Directory();
  }
  const std::string result = scratch + "/maxrss";
  MemorySample s;
  {
    Terminal t({KALVOR_BENCH_RUSAGE, result, path}, options);
    Require(t.WaitFor(ready, kReadyTimeout), t, "the program to be ready");
    Settle(t, kQuiet, Clock::now());
    work(t);
    const pid_t child = OnlyChild(t.Pid());
    if (child > 0) s.hwmKiB = StatusKiB(child, "VmHWM");
    leave(t);
    s.exitStatus = t.WaitExit();
  }
  std::ifstream in(result);
  in >> s.maxRssKiB;
  return s;
}

std::vector<MemorySample> KalvorMemory(const std::string& kalvor, int runs) {
  std::vector<MemorySample> samples;
  for (int i = 0; i < runs; ++i) {
    samples.push_back(MeasureMemory(
        kalvor, true, ClassMenuComplete, [](Terminal& t) { Convert(t); },
        [](Terminal& t) { t.Press(Key::AltX); }));
  }
  return samples;
}

long Largest(const std::vector<MemorySample>& samples) {
  long rss = -1;
  for (const MemorySample& s : samples) rss = std::max(rss, s.maxRssKiB);
  return rss;
}

std::string MemoryText(const std::vector<MemorySample>& samples) {
  long hwm = -1;
  int failed = 0;
  for (const MemorySample& s : samples) {
    hwm = std::max(hwm, s.hwmKiB);
    failed += s.exitStatus == 0 ? 0 : 1;
  }
  const long rss = Largest(samples);
  std::string text = Format("ru_maxrss %5ld KiB (%.2f MiB)   VmHWM before leaving %5ld KiB", rss,
                            static_cast<double>(rss) / 1024.0, hwm);
  if (failed > 0) text += Format("   (%d runs did not exit with 0)", failed);
  return text;
}

// ---------------------------------------------------------------------------

// The first three fields of /proc/loadavg.
std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c;
}

std::string KernelRelease() {
  std::ifstream in("/proc/sys/kernel/osrelease");
  std::string release;
  std::getline(in, release);
  return "Linux " + release;
}

std::string FindInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

int Run(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <kalvor> <bare screen program> [runs [name=path ...]]\n",
                 argv[0]);
    return 2;
  }
  const std::string kalvor = argv[1];
  const std::string bare = argv[2];
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
  constexpr int kWarmUp = 3;
  const std::string loadBefore = LoadAverage();
  std::string units = FindInPath("units");
  if (const char* chosen = std::getenv("KALVOR_BENCH_UNITS")) units = chosen;

  std::vector<Program> programs = {
      {"kalvor", {kalvor}, true, ClassMenuComplete, false},
      {"bare", {bare}, true, ClassMenuComplete, true},
  };
  if (!units.empty()) {
    programs.push_back({"units",
                        {units},
                        false,
                        [](const Terminal& t) { return ScreenHas(t, "You have:"); },
                        false});
  }
  const size_t firstExtra = programs.size();
  for (int i = 4; i < argc; ++i) {
    const std::string extra = argv[i];
    const size_t eq = extra.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::fprintf(stderr, "expected name=path, not %s\n", extra.c_str());
      return 2;
    }
    programs.push_back({extra.substr(0, eq), {extra.substr(eq + 1)}, true, ClassMenuComplete});
  }

  std::fprintf(stderr, "ready times: %d runs of each program, interleaved, after %d warm-up runs\n",
               runs, kWarmUp);
  std::vector<std::vector<ReadySample>> ready(programs.size());
  for (int i = 0; i < kWarmUp + runs; ++i) {
    for (size_t p = 0; p < programs.size(); ++p) {
      ReadySample s = MeasureReady(programs[p]);
      if (i >= kWarmUp) ready[p].push_back(s);
    }
  }
  auto times = [&](size_t p) {
    std::vector<double> v;
    for (const ReadySample& s : ready[p]) v.push_back(s.ms);
    return Summarize(v);
  };
  const Stats kalvorReady = times(0);
  const Stats bareReady = times(1);

  Section("1. Ready: spawn (fork/exec) to the complete first screen, 80x25 pseudo-terminal");
  Add("kalvor: class menu complete (WORK row 22, Alt-X row 25)", TimeStats(kalvorReady));
  Add("bare curses screen: box + fill, waits for a key", TimeStats(bareReady));
  std::optional<Stats> unitsReady;
  if (!units.empty()) {
    unitsReady = times(2);
    Add("units: first prompt \"You have:\"", TimeStats(*unitsReady));
  } else {
    Add("units: first prompt \"You have:\"", "not installed");
  }
  const double kalvorVsBare = kalvorReady.median / bareReady.median;
  Add("ratio kalvor / bare (medians)",
      Format("%.2f   (minimums: %.2f)", kalvorVsBare, kalvorReady.min / bareReady.min),
      Format("<= %.2f", kReadyVsBare), kalvorVsBare <= kReadyVsBare);
  if (unitsReady) {
    const double unitsVsKalvor = unitsReady->median / kalvorReady.median;
    Add("ratio units / kalvor (medians)",
        Format("%.2f   (minimums: %.2f)", unitsVsKalvor, unitsReady->min / kalvorReady.min),
        Format(">= %.2f", kUnitsVsKalvor), unitsVsKalvor >= kUnitsVsKalvor);
  }
  for (size_t p = firstExtra; p < programs.size(); ++p) {
    const Stats extra = times(p);
    Add("other build " + programs[p].name + ": class menu complete", TimeStats(extra));
    Add("ratio " + programs[p].name + " / bare (medians)",
        Format("%.2f   (minimums: %.2f)", extra.median / bareReady.median,
               extra.min / bareReady.min),
        Format("<= %.2f", kReadyVsBare), extra.median / bareReady.median <= kReadyVsBare);
  }
  {
    std::vector<double> atReady;
    std::vector<double> settled;
    for (const ReadySample& s : ready[0]) {
      atReady.push_back(static_cast<double>(s.bytesAtReady));
      settled.push_back(static_cast<double>(s.bytesSettled));
    }
    const Stats a = Summarize(atReady);
    const Stats b = Summarize(settled);
    Add("kalvor: bytes of the first full screen",
        Format("%.0f B at ready, %.0f B once settled (max %.0f)", a.median, b.median, b.max),
        Format("<= %zu B", kFirstScreenBytes), b.max <= kFirstScreenBytes);
    std::vector<double> bareBytes;
    for (const ReadySample& s : ready[1]) bareBytes.push_back(static_cast<double>(s.bytesSettled));
    Add("bare: bytes of its full screen", Format("%.0f B", Summarize(bareBytes).median));
  }

  Section("   Where the time goes (medians)");
  {
    auto firstBytes = [&](size_t p) {
      std::vector<double> v;
      for (const ReadySample& s : ready[p]) v.push_back(s.firstByteMs);
      return Summarize(v).median;
    };
    const double kalvorFirst = firstBytes(0);
    const double bareFirst = firstBytes(1);
    Add("kalvor: spawn to first byte (exec, libraries, curses start)",
        Format("%.3f ms; first byte to class menu %.3f ms", kalvorFirst,
               kalvorReady.median - kalvorFirst));
    Add("bare: spawn to first byte", Format("%.3f ms; first byte to full screen %.3f ms", bareFirst,
                                            bareReady.median - bareFirst));
  }
  {
    std::vector<double> toMain;
    std::vector<double> toDrawn;
    std::vector<double> toSeen;
    for (const ReadySample& s : ready[1]) {
      if (s.toMain) toMain.push_back(*s.toMain);
      if (s.toDrawn) toDrawn.push_back(*s.toDrawn);
      if (s.toSeen) toSeen.push_back(*s.toSeen);
    }
    Add("bare: Terminal() to main (fork, exec, dynamic linking)",
        Format("%.3f ms", Summarize(toMain).median));
    Add("bare: main to screen written (curses start + refresh)",
        Format("%.3f ms", Summarize(toDrawn).median));
    const Stats seen = Summarize(toSeen);
    Add("harness resolution: screen written to seen complete",
        Format("median %.3f ms  max %.3f ms", seen.median, seen.max));
  }
  Add("harness: one look at the class-menu condition", Format("%.1f us", PredicateCostUs(kalvor)));
  Add("harness: one poll-and-read round, nothing to read", Format("%.1f us", PollRoundUs()));

  std::fprintf(stderr, "keystrokes\n");
  Section("2. Keystroke: key sent to the last byte of the answer (quiet period " +
          std::to_string(kQuiet.count()) + " ms, not counted)");
  KeystrokeFigures(kalvor, runs);

  std::fprintf(stderr, "keystrokes in Find\n");
  Section(
      "2b. Keystroke in Find (F3): the line and the list follow the key; program time is the"
      " processor time the program used meanwhile (/proc/<pid>/schedstat)");
  FindFigures(kalvor, runs, 80, 25);
  FindFigures(kalvor, runs, 200, 60);

  std::fprintf(stderr, "conversions\n");
  Section("3. Whole conversion by keys, class menu to \"32.174048556\", fresh program each run");
  ConversionFigures(kalvor, runs);

  std::fprintf(stderr, "memory\n");
  Section("4. Peak memory: the child's maximum resident set (ru_maxrss from wait4), largest of " +
          std::to_string(kMemoryRuns) + " runs");
  const auto kalvorMemory = KalvorMemory(kalvor, kMemoryRuns);
  const long kalvorPeak = Largest(kalvorMemory);
  Add("kalvor: class menu, one conversion, Alt-X", MemoryText(kalvorMemory),
      Format("<= %ld KiB", kPeakMemoryKiB), kalvorPeak > 0 && kalvorPeak <= kPeakMemoryKiB);
  std::vector<MemorySample> bareMemory;
  for (int i = 0; i < kMemoryRuns; ++i) {
    bareMemory.push_back(MeasureMemory(
        bare, true, ClassMenuComplete, [](Terminal&) {}, [](Terminal& t) { t.Type("q"); }));
  }
  Add("bare: full screen, a key", MemoryText(bareMemory));
  if (!units.empty()) {
    std::vector<MemorySample> unitsMemory;
    for (int i = 0; i < kMemoryRuns; ++i) {
      unitsMemory.push_back(MeasureMemory(
          units, false, [](const Terminal& t) { return ScreenHas(t, "You have:"); },
          [](Terminal&) {}, [](Terminal& t) { t.Send("\x04"); }));
    }
    Add("units: first prompt, end of input", MemoryText(unitsMemory));
  }
  for (size_t p = firstExtra; p < programs.size(); ++p) {
    const auto extra = KalvorMemory(programs[p].argv[0], kMemoryRuns);
    const long peak = Largest(extra);
    Add("other build " + programs[p].name + ": the same as kalvor", MemoryText(extra),
        Format("<= %ld KiB", kPeakMemoryKiB), peak > 0 && peak <= kPeakMemoryKiB);
  }

  std::printf("Kalvor: terminal figures (%d runs, 80x25, TERM=xterm-256color, LANG=C.UTF-8)\n",
              runs);
  std::printf("  kalvor %s\n  bare   %s\n  units  %s\n", kalvor.c_str(), bare.c_str(),
              units.empty() ? "(not installed)" : units.c_str());
  std::printf("  %ld CPUs, %s; load average before %s, after %s\n", sysconf(_SC_NPROCESSORS_ONLN),
              KernelRelease().c_str(), loadBefore.c_str(), LoadAverage().c_str());
  PrintTable();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kalvor_terminal_bench: %s\n", error.what());
    return 1;
  }
}
