#include "cli/descriptors.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kalvor::cli {
namespace {

constexpr std::size_t kReadBlock = 1 << 16;

}  // namespace

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string WriteFailure(int error) {
  return std::string("kalvor: cannot write the output: ") + std::strerror(error) + "\n";
}

std::string ReadFailure(int error) {
  return std::string("kalvor: cannot read standard input: ") + std::strerror(error) + "\n";
}

LineReader::LineReader(int fd) : fd_(fd), buffer_(kReadBlock) {}

std::optional<std::string_view> LineReader::Take() {
  const char* const data = buffer_.data();
  const void* newline = std::memchr(data + begin_ + scanned_, '\n', end_ - begin_ - scanned_);
  if (newline != nullptr) {
    const auto at = static_cast<std::size_t>(static_cast<const char*>(newline) - data);
    const std::string_view line(data + begin_, at - begin_);
    begin_ = at + 1;
    scanned_ = 0;
    return line;
  }
  scanned_ = end_ - begin_;
  if (ended_ && begin_ < end_) {
    const std::string_view last(data + begin_, end_ - begin_);
    begin_ = end_;
    scanned_ = 0;
    return last;
  }
  return std::nullopt;
}

void LineReader::Fill() {
  // What is left of a line moves to the front; a line longer than the
  // buffer doubles it.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  while (true) {
    const ssize_t got = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return;
    }
    if (got == 0) {
      ended_ = true;
      return;
    }
    if (errno != EINTR) {
      error_ = errno;
      return;
    }
  }
}

}  // namespace kalvor::cli
