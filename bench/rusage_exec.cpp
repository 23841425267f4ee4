// Runs a program as its own child and, once it has ended, writes the child's
// maximum resident set size (ru_maxrss from wait4, in KiB) to a file:
//
//   kalvor_bench_rusage <result file> <program> [arguments...]
//
// The benchmark starts programs through this small process rather than
// directly: a child's ru_maxrss also counts what it shared with its parent at
// fork, and the benchmark itself is far larger than this. Exits with the
// child's status (128 + the signal number when a signal ended it).
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    static const char kUsage[] = "usage: kalvor_bench_rusage <result file> <program> [args...]\n";
    (void)!write(STDERR_FILENO, kUsage, sizeof kUsage - 1);
    return 127;
  }
  const pid_t pid = fork();
  if (pid < 0) return 127;
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) return 127;
  }
  const int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd >= 0) {
    char text[32];
    const int length = snprintf(text, sizeof text, "%ld\n", usage.ru_maxrss);
    (void)!write(fd, text, static_cast<size_t>(length));
    close(fd);
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 127;
}
