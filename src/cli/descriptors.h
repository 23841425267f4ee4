// Standard input and output read and written as file descriptors, so that
// the command line knows when it is about to wait for input and why a read
// or a write failed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor::cli {

// Writes all of `text` to `fd`, going on after a partial write or a signal.
// 0, or the errno of the write that failed (EPIPE when SIGPIPE is ignored,
// ENOSPC, EBADF).
int WriteAll(int fd, std::string_view text);

// The one line that says the output could not be written, and why.
std::string WriteFailure(int error);

// The one line that says standard input could not be read, and why.
std::string ReadFailure(int error);

// Lines of a file descriptor, read in large blocks.
class LineReader {
 public:
  explicit LineReader(int fd);

  // The next line without its newline (the last may lack one), or nullopt
  // at the end of the input or once a read has failed (Error()). Calls
  // `waiting` before every read that may wait for more input.
  template <typename Waiting>
  std::optional<std::string_view> Next(Waiting&& waiting) {
    while (true) {
      if (auto line = Take()) return line;
      if (ended_ || error_ != 0) return std::nullopt;
      waiting();
      Fill();
    }
  }

  // 0, or the errno of the read that failed.
  int Error() const { return error_; }

 private:
  std::optional<std::string_view> Take();
  void Fill();

  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // the first byte not yet taken
  std::size_t end_ = 0;      // after the last byte read
  std::size_t scanned_ = 0;  // bytes from begin_ known to hold no newline
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace kalvor::cli
