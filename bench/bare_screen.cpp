// The floor for any full-screen terminal program: curses starts, draws one full
// screen (every cell filled, a double frame, a line of text on row 22 and a label
// on the bottom frame) and waits for a key; any key ends it.
//
// When KALVOR_BENCH_STAMP names a file, the program writes two CLOCK_MONOTONIC
// times into it, in nanoseconds: on entering main and just after the screen was
// written to the terminal. The benchmark reads them to split the start-up and to
// measure how late its own harness sees the finished screen.
#include <fcntl.h>
#include <ncursesw/curses.h>
#include <time.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

long long Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void Put(int y, int x, wchar_t ch, short pair) {
  wchar_t text[2] = {ch, L'\0'};
  cchar_t cell;
  setcchar(&cell, text, A_NORMAL, pair, nullptr);
  mvadd_wch(y, x, &cell);
}

void PutText(int y, int x, const wchar_t* text, short pair) {
  for (; *text != L'\0'; ++text, ++x) Put(y, x, *text, pair);
}

void WriteStamps(long long entered, long long drawn) {
  const char* path = std::getenv("KALVOR_BENCH_STAMP");
  if (path == nullptr || *path == '\0') return;
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%lld %lld\n", entered, drawn);
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (write(fd, text, static_cast<size_t>(length)) != length) std::perror("stamp");
  close(fd);
}

}  // namespace

int main() {
  const long long entered = Now();
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  short fill = 0;
  short frame = 0;
  if (has_colors() && start_color() == OK) {
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    init_pair(2, COLOR_YELLOW, COLOR_BLUE);
    fill = 1;
    frame = 2;
  }
  const int rows = LINES;
  const int cols = COLS;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) Put(y, x, L'\u2593', fill);
  }
  for (int x = 1; x < cols - 1; ++x) {
    Put(0, x, L'\u2550', frame);
    Put(rows - 1, x, L'\u2550', frame);
  }
  for (int y = 1; y < rows - 1; ++y) {
    Put(y, 0, L'\u2551', frame);
    Put(y, cols - 1, L'\u2551', frame);
  }
  Put(0, 0, L'\u2554', frame);
  Put(0, cols - 1, L'\u2557', frame);
  Put(rows - 1, 0, L'\u255A', frame);
  Put(rows - 1, cols - 1, L'\u255D', frame);
  PutText(0, (cols - 18) / 2, L" \u25BA FULL SCREEN \u25C4 ", frame);
  PutText(rows > 22 ? 21 : rows - 2, 4, L" WORK ", fill);
  PutText(rows - 1, 2, L" Alt-X ", frame);
  refresh();
  WriteStamps(entered, Now());
  getch();
  endwin();
  return 0;
}
