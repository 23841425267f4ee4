#include "terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

namespace kalvor::e2e {

namespace {

using namespace std::chrono_literals;

// How long a write may wait for the program to make room in its input queue.
constexpr auto kWriteTimeout = 5s;
// Upper bound on what one read pass takes in, so a program that never stops writing still lets
// WaitFor re-check its condition.
constexpr size_t kMaxChunk = 1 << 20;

std::string Utf8(uint32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Palette index of a direct colour when it is exactly one of the 6x6x6 cube or grey ramp entries
// of the 256-colour palette, -2 otherwise. The 16 basic colours vary between terminals, so they
// are never guessed.
int PaletteIndex(uint8_t r, uint8_t g, uint8_t b) {
  static constexpr std::array<int, 6> kLevels = {0, 95, 135, 175, 215, 255};
  auto level = [](int v) {
    auto it = std::find(kLevels.begin(), kLevels.end(), v);
    return it == kLevels.end() ? -1 : static_cast<int>(it - kLevels.begin());
  };
  int lr = level(r), lg = level(g), lb = level(b);
  if (lr >= 0 && lg >= 0 && lb >= 0) return 16 + 36 * lr + 6 * lg + lb;
  if (r == g && g == b && r >= 8 && (r - 8) % 10 == 0 && (r - 8) / 10 < 24) {
    return 232 + (r - 8) / 10;
  }
  return -2;
}

int ColourIndex(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return PaletteIndex(c.rgb.red, c.rgb.green, c.rgb.blue);
}

VTermKey VTermKeyFor(Key key) {
  switch (key) {
    case Key::Enter:
      return VTERM_KEY_ENTER;
    case Key::Esc:
      return VTERM_KEY_ESCAPE;
    case Key::Up:
      return VTERM_KEY_UP;
    case Key::Down:
      return VTERM_KEY_DOWN;
    case Key::Left:
      return VTERM_KEY_LEFT;
    case Key::Right:
      return VTERM_KEY_RIGHT;
    case Key::PageUp:
      return VTERM_KEY_PAGEUP;
    case Key::PageDown:
      return VTERM_KEY_PAGEDOWN;
    case Key::Home:
      return VTERM_KEY_HOME;
    case Key::End:
      return VTERM_KEY_END;
    case Key::F1:
      return static_cast<VTermKey>(VTERM_KEY_FUNCTION(1));
    case Key::F2:
      return static_cast<VTermKey>(VTERM_KEY_FUNCTION(2));
    case Key::F3:
      return static_cast<VTermKey>(VTERM_KEY_FUNCTION(3));
    case Key::Backspace:
      return VTERM_KEY_BACKSPACE;
    case Key::Delete:
      return VTERM_KEY_DEL;
    case Key::Insert:
      return VTERM_KEY_INS;
    case Key::Tab:
      return VTERM_KEY_TAB;
    case Key::AltX:
      break;
  }
  return VTERM_KEY_NONE;
}

// Remembers the last graphic character (as UTF-8) in `text`, for REP.
void NoteLastGraphic(std::string_view text, std::string& last) {
  for (size_t k = text.size(); k-- > 0;) {
    const auto c = static_cast<unsigned char>(text[k]);
    if ((c & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence: find its start
    if (c >= 0x20 && c != 0x7F) {
      last.assign(text.substr(k));
      // Only the one character: cut anything after its sequence.
      size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      last.resize(std::min(length, last.size()));
    }
    return;
  }
}

// Rewrites what libvterm 0.1.4 does not understand into what it does:
// - "ESC [ ? a ; b h" (and "... l") into one sequence per mode, "ESC [ ? a h ESC [ ? b h":
//   libvterm only acts on the first mode of such a list, while curses sets mouse reporting with
//   exactly this form ("ESC [ ? 1006 ; 1000 h");
// - "ESC [ n b" (REP, repeat the last graphic character n times), which curses uses for runs of
//   one character, into the characters themselves.
// Returns how much of `in` was consumed; an unfinished sequence at the end is left for the next
// call.
size_t RewriteForVterm(std::string_view in, bool at_end, std::string& last_graphic,
                       std::string& out) {
  constexpr size_t kMaxSequence = 64;
  size_t i = 0;
  while (i < in.size()) {
    size_t esc = in.find('\x1b', i);
    if (esc == std::string_view::npos) {
      NoteLastGraphic(in.substr(i), last_graphic);
      out.append(in.substr(i));
      return in.size();
    }
    NoteLastGraphic(in.substr(i, esc - i), last_graphic);
    out.append(in.substr(i, esc - i));
    size_t j = esc + 1;
    auto expect = [&](char c) { return j < in.size() && in[j] == c ? (++j, true) : false; };
    const bool csi = expect('[');
    const bool private_mode = csi && expect('?');
    const size_t params_start = j;
    while (csi && j < in.size() && j - esc < kMaxSequence &&
           (std::isdigit(static_cast<unsigned char>(in[j])) || in[j] == ';')) {
      ++j;
    }
    if (j >= in.size() && !at_end && in.size() - esc < kMaxSequence) {
      return esc;  // might still become a sequence to rewrite: wait for the rest
    }
    std::string_view params = in.substr(params_start, j - params_start);
    const char final = j < in.size() ? in[j] : '\0';
    if (private_mode && (final == 'h' || final == 'l') &&
        params.find(';') != std::string_view::npos) {
      size_t start = 0;
      while (start <= params.size()) {
        size_t end = std::min(params.find(';', start), params.size());
        if (end > start) {
          out.append("\x1b[?").append(params.substr(start, end - start)).append(1, final);
        }
        start = end + 1;
      }
      i = j + 1;
    } else if (csi && !private_mode && final == 'b' && params.find(';') == std::string_view::npos) {
      const int count = params.empty() ? 1 : std::max(1, std::atoi(std::string(params).c_str()));
      for (int n = 0; n < count && n < 10000; ++n) out.append(last_graphic);
      i = j + 1;
    } else {
      out.append(1, '\x1b');
      i = esc + 1;
    }
  }
  return in.size();
}

bool IsLocaleVariable(std::string_view name) {
  return name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_");
}

}  // namespace

struct TerminalHooks {
  static void Output(const char* bytes, size_t len, void* user) {
    static_cast<Terminal*>(user)->pending_.append(bytes, len);
  }

  // Must return 1: libvterm only records a property (mouse mode, alternate screen, ...) when the
  // callback accepts it.
  static int TermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* t = static_cast<Terminal*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) t->cursor_visible_ = value->boolean != 0;
    if (prop == VTERM_PROP_CURSORBLINK) t->cursor_blinking_ = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) t->alt_screen_ = value->boolean != 0;
    if (prop == VTERM_PROP_MOUSE) t->mouse_reporting_ = value->number != VTERM_PROP_MOUSE_NONE;
    return 1;
  }

  static constexpr VTermScreenCallbacks kScreenCallbacks = {
      nullptr,   // damage: the screen keeps its cells up to date without it
      nullptr,   // moverect
      nullptr,   // movecursor: the position is read from the state when asked
      TermProp,  // settermprop
      nullptr,   // bell
      nullptr,   // resize
      nullptr,   // sb_pushline
      nullptr,   // sb_popline
  };
};

Terminal::Terminal(std::vector<std::string> argv, Options options)
    : cols_(options.cols), rows_(options.rows) {
  if (argv.empty()) throw std::invalid_argument("Terminal needs a program to run");
  if (cols_ < 1 || rows_ < 1) throw std::invalid_argument("Terminal size must be positive");

  // Everything the child needs is prepared here, so that between fork and exec it only makes
  // async-signal-safe calls.
  std::vector<std::pair<std::string, std::string>> vars;
  auto set = [&vars](const std::string& name, const std::string& value) {
    std::erase_if(vars, [&name](const auto& v) { return v.first == name; });
    vars.emplace_back(name, value);
  };
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    std::string_view entry(*e);
    size_t eq = entry.find('=');
    if (eq == std::string_view::npos) continue;
    std::string name(entry.substr(0, eq));
    if (name == "TERM" || name == "LINES" || name == "COLUMNS" || IsLocaleVariable(name)) continue;
    vars.emplace_back(name, std::string(entry.substr(eq + 1)));
  }
  set("TERM", options.term);
  set("LANG", options.locale);
  set("LC_ALL", options.locale);
  for (const auto& [name, value] : options.env) set(name, value);

  std::vector<std::string> env_strings;
  for (const auto& [name, value] : vars) env_strings.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::string exec_error = "cannot execute " + argv[0] + "\r\n";
  std::string chdir_error = "cannot change directory to " + options.workdir + "\r\n";
  const char* workdir = options.workdir.empty() ? nullptr : options.workdir.c_str();

  vt_ = vterm_new(rows_, cols_);
  if (vt_ == nullptr) throw std::runtime_error("vterm_new failed");
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &TerminalHooks::Output, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &TerminalHooks::kScreenCallbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(options.toldRows > 0 ? options.toldRows : rows_);
  ws.ws_col = static_cast<unsigned short>(options.toldCols > 0 ? options.toldCols : cols_);
  const bool controlling = options.controlling;
  int slave = -1;
  if (controlling) {
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  } else if (openpty(&master_, &slave, nullptr, nullptr, &ws) == 0) {
    pid_ = fork();
  }
  if (pid_ < 0) {
    int err = errno;
    if (slave >= 0) close(slave);
    if (master_ >= 0) close(master_);
    vterm_free(vt_);
    throw std::system_error(err, std::generic_category(), "forkpty");
  }
  if (pid_ == 0) {
    if (!controlling) {
      // A session of its own with the terminal as stdin, stdout and stderr, but not as its
      // controlling terminal.
      setsid();
      close(master_);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(slave, fd);
      if (slave > STDERR_FILENO) close(slave);
    }
    // The child: stdin, stdout and stderr are the terminal, which already has its size.
    ioctl(STDIN_FILENO, TIOCSWINSZ, &ws);
    for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGWINCH, SIGTSTP}) {
      signal(sig, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (workdir != nullptr && chdir(workdir) != 0) {
      (void)!write(STDERR_FILENO, chdir_error.data(), chdir_error.size());
      _exit(127);
    }
    execvpe(args[0], args.data(), envp.data());
    (void)!write(STDERR_FILENO, exec_error.data(), exec_error.size());
    _exit(127);
  }

  if (slave >= 0) close(slave);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

Terminal::~Terminal() {
  if (pid_ > 0 && !reaped_) {
    // The program is its terminal's session and process group leader, so this also ends
    // anything it started that is still attached to the terminal.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    auto deadline = Clock::now() + 2s;
    while (!Reap(false) && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  }
  if (master_ >= 0) close(master_);
  if (vt_ != nullptr) vterm_free(vt_);
}

bool Terminal::ReadChunk() {
  if (eof_ || master_ < 0 || reading_stopped_) return false;
  char buf[65536];
  size_t total = 0;
  while (total < kMaxChunk) {
    ssize_t n = read(master_, buf, sizeof buf);
    if (n > 0) {
      raw_.append(buf, static_cast<size_t>(n));
      Feed(std::string_view(buf, static_cast<size_t>(n)));
      total += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // 0 or EIO: every process has closed the terminal and all of its output has been read.
    eof_ = true;
    Feed({});
    break;
  }
  return total > 0;
}

void Terminal::Feed(std::string_view bytes) {
  held_.append(bytes);
  std::string out;
  held_.erase(0, RewriteForVterm(held_, eof_, last_graphic_, out));
  if (!out.empty()) vterm_input_write(vt_, out.data(), out.size());
}

bool Terminal::WaitReadable(Clock::duration timeout) {
  if (eof_ || master_ < 0) return false;
  if (reading_stopped_) {
    // Output that waits is not taken: only the time passes.
    std::this_thread::sleep_for(std::min<Clock::duration>(timeout, 60s));
    return false;
  }
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
  pollfd p{master_, POLLIN, 0};
  int r = poll(&p, 1, static_cast<int>(std::clamp<decltype(ms)>(ms, 0, 60000)));
  // POLLHUP without data means the other side has closed; the next read reports it.
  return r > 0;
}

void Terminal::FlushPending() {
  if (master_ < 0) pending_.clear();
  auto deadline = Clock::now() + kWriteTimeout;
  while (!pending_.empty()) {
    ssize_t n = write(master_, pending_.data(), pending_.size());
    if (n > 0) {
      pending_.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      // The program has closed its terminal; nobody will read this.
      pending_.clear();
      return;
    }
    if (Clock::now() >= deadline) {
      pending_.clear();
      throw std::runtime_error("the program stopped reading its input");
    }
    // The input queue is full: keep taking the program's output so it can make progress.
    pollfd p{master_, static_cast<short>(POLLOUT | (eof_ ? 0 : POLLIN)), 0};
    poll(&p, 1, 10);
    if (p.revents & POLLIN) ReadChunk();
  }
}

void Terminal::Drain() {
  ReadChunk();
  FlushPending();
}

void Terminal::Send(std::string_view bytes) {
  Drain();
  pending_.append(bytes);
  FlushPending();
}

void Terminal::Type(std::string_view text) {
  Send(text);
}

void Terminal::Press(Key key) {
  // Take in the output first so the encoding follows the latest modes the program set.
  Drain();
  if (key == Key::AltX) {
    vterm_keyboard_unichar(vt_, 'x', VTERM_MOD_ALT);
  } else {
    vterm_keyboard_key(vt_, VTermKeyFor(key), VTERM_MOD_NONE);
  }
  FlushPending();
}

bool Terminal::ApplicationCursorKeys() {
  Drain();
  const std::size_t before = pending_.size();
  vterm_keyboard_key(vt_, VTERM_KEY_UP, VTERM_MOD_NONE);
  const bool application = std::string_view(pending_).substr(before) == "\033OA";
  pending_.resize(before);
  return application;
}

void Terminal::Click(int row, int col, int button) {
  CheckCell(row, col);
  Drain();
  // libvterm reports buttons even when the program never asked for them, which a real terminal
  // would not do.
  if (!mouse_reporting_) return;
  vterm_mouse_move(vt_, row - 1, col - 1, VTERM_MOD_NONE);
  vterm_mouse_button(vt_, button, true, VTERM_MOD_NONE);
  // The wheel "buttons" are never released in the reports a real terminal sends.
  if (button < 4) vterm_mouse_button(vt_, button, false, VTERM_MOD_NONE);
  FlushPending();
}

void Terminal::Resize(int cols, int rows) {
  if (cols < 0 || rows < 0) throw std::invalid_argument("Terminal size must not be negative");
  Drain();
  cols_ = std::max(cols, 1);
  rows_ = std::max(rows, 1);
  vterm_set_size(vt_, rows_, cols_);
  TellSize(cols, rows);
}

void Terminal::TellSize(int cols, int rows) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  if (ioctl(master_, TIOCSWINSZ, &ws) != 0) {
    throw std::system_error(errno, std::generic_category(), "TIOCSWINSZ");
  }
}

void Terminal::Vanish() {
  Drain();
  if (master_ >= 0) close(master_);
  master_ = -1;
  eof_ = true;
}

void Terminal::Pump(std::chrono::milliseconds wait) {
  Drain();
  if (wait <= 0ms) return;
  auto hard_deadline = Clock::now() + wait + 5s;
  while (!eof_) {
    auto now = Clock::now();
    if (now >= hard_deadline) break;
    if (!WaitReadable(std::min<Clock::duration>(wait, hard_deadline - now))) break;
    Drain();
  }
}

void Terminal::CheckCell(int row, int col) const {
  if (row < 1 || row > rows_ || col < 1 || col > cols_) {
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(col) +
                            " is outside the " + std::to_string(cols_) + "x" +
                            std::to_string(rows_) + " screen");
  }
}

Cell Terminal::At(int row, int col) const {
  CheckCell(row, col);
  VTermScreenCell c{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
  Cell cell;
  if (c.chars[0] == 0) {
    cell.text = " ";
  } else if (c.chars[0] != static_cast<uint32_t>(-1)) {  // -1 marks a wide character's right half
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) {
      cell.text += Utf8(c.chars[i]);
    }
  }
  cell.fg = ColourIndex(c.fg, true);
  cell.bg = ColourIndex(c.bg, false);
  cell.bold = c.attrs.bold != 0;
  cell.reverse = c.attrs.reverse != 0;
  cell.underline = c.attrs.underline != 0;
  return cell;
}

std::string Terminal::Text(int row, int col, int len) const {
  CheckCell(row, col);
  std::string out;
  for (int c = col; c < col + len && c <= cols_; ++c) out += At(row, c).text;
  return out;
}

std::string Terminal::Row(int row) const {
  return Text(row, 1, cols_);
}

std::string Terminal::Screen() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) {
    if (r > 1) out += '\n';
    out += Row(r);
  }
  return out;
}

std::string Terminal::FlowingText() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) {
    std::string line = Row(row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

std::string Terminal::Dump() const {
  auto [crow, ccol] = Cursor();
  std::string out = "screen " + std::to_string(cols_) + "x" + std::to_string(rows_) +
                    ", cursor at row " + std::to_string(crow) + " col " + std::to_string(ccol) +
                    (cursor_visible_ ? " (visible)" : " (hidden)") +
                    (alt_screen_ ? ", alternate screen" : ", primary screen") + "\n";
  std::string tens = "    |", units = "    |";
  for (int c = 1; c <= cols_; ++c) {
    tens += c % 10 == 0 ? static_cast<char>('0' + (c / 10) % 10) : ' ';
    units += static_cast<char>('0' + c % 10);
  }
  out += tens + "\n" + units + "\n";
  for (int r = 1; r <= rows_; ++r) {
    std::string num = std::to_string(r);
    out += std::string(num.size() < 3 ? 3 - num.size() : 0, ' ') + num + " |" + Row(r) + "|\n";
  }
  return out;
}

std::pair<int, int> Terminal::Cursor() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return {pos.row + 1, pos.col + 1};
}

bool Terminal::WaitFor(const std::function<bool(const Terminal&)>& pred,
                       std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  for (;;) {
    Drain();
    if (pred(*this)) return true;
    if (eof_) return false;  // nothing more will ever arrive
    auto now = Clock::now();
    if (now >= deadline) return false;
    WaitReadable(deadline - now);
  }
}

bool Terminal::WaitForText(std::string_view needle, std::chrono::milliseconds timeout) {
  return WaitFor(
      [needle](const Terminal& t) {
        for (int r = 1; r <= t.Rows(); ++r) {
          if (t.Row(r).find(needle) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

bool Terminal::WaitForRowText(int row, std::string_view needle, std::chrono::milliseconds timeout) {
  CheckCell(row, 1);
  return WaitFor(
      [row, needle](const Terminal& t) {
        return row <= t.Rows() && t.Row(row).find(needle) != std::string::npos;
      },
      timeout);
}

bool Terminal::Reap(bool block) {
  if (reaped_) return true;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r != pid_) return false;
  reaped_ = true;
  if (WIFEXITED(status)) {
    exit_status_ = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    exit_status_ = 128 + WTERMSIG(status);
  }
  return true;
}

bool Terminal::Running() {
  Drain();
  return !Reap(false);
}

int Terminal::WaitExit(std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  for (;;) {
    Drain();
    if (Reap(false)) break;
    auto now = Clock::now();
    if (now >= deadline) return -1;
    // Exit itself cannot be polled for, so look again at least every 10ms. Once the terminal has
    // hung up the program is on its way out.
    auto slice = std::min<Clock::duration>(10ms, deadline - now);
    if (eof_) {
      std::this_thread::sleep_for(std::min<Clock::duration>(1ms, slice));
    } else {
      WaitReadable(slice);
    }
  }
  // The program has ended, but its last output may still be queued in the terminal; it is
  // complete once the terminal reports end of file. Something the program left running could keep
  // the terminal open, so also stop after a quiet half second.
  auto drain_deadline = std::max(deadline, Clock::now() + 1s);
  while (!eof_) {
    auto now = Clock::now();
    if (now >= drain_deadline) break;
    if (!WaitReadable(std::min<Clock::duration>(500ms, drain_deadline - now))) break;
    Drain();
  }
  return exit_status_;
}

termios Terminal::TtyModes() const {
  termios modes{};
  if (tcgetattr(master_, &modes) != 0) {
    throw std::system_error(errno, std::generic_category(), "tcgetattr");
  }
  return modes;
}

}  // namespace kalvor::e2e
