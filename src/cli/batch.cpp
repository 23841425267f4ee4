#include "cli/batch.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/words.h"

namespace kalvor::cli {
namespace {

// Results are gathered and written in blocks of about this size.
constexpr std::size_t kOutputBlock = 1 << 16;

class Writer {
 public:
  explicit Writer(std::FILE* stream) : stream_(stream) { buffer_.reserve(kOutputBlock * 2); }
  std::string& Buffer() { return buffer_; }
  // Writes what is gathered; false once a write has failed.
  bool Flush() {
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size()) {
      ok_ = false;
    }
    buffer_.clear();
    if (std::fflush(stream_) != 0) ok_ = false;
    return ok_;
  }
  void FlushIfFull() {
    if (buffer_.size() >= kOutputBlock) Flush();
  }

 private:
  std::FILE* stream_;
  std::string buffer_;
  bool ok_ = true;
};

// A failed line's report: each of its lines for standard error, the first
// with the line number after the program's name.
std::string Numbered(std::string_view err, unsigned long line) {
  constexpr std::string_view kName = "kalvor: ";
  std::string numbered(kName);
  numbered.append("line " + std::to_string(line) + ": ");
  numbered.append(err.starts_with(kName) ? err.substr(kName.size()) : err);
  return numbered;
}

}  // namespace

int RunBatch(std::FILE* in, std::FILE* out, std::FILE* err, const ConversionStyle& style) {
  Converter converter(style);
  Writer results(out);
  // A person typing lines sees each result at once; a pipe gets blocks.
  const bool interactive = isatty(fileno(in)) != 0 || isatty(fileno(out)) != 0;
  bool failed = false;
  char* line = nullptr;
  std::size_t capacity = 0;
  unsigned long number = 0;
  const auto fail = [&](std::string_view text) {
    // Results so far go out first, so that an error stands after the line
    // before it on a terminal.
    results.Flush();
    const std::string numbered = Numbered(text, number);
    std::fwrite(numbered.data(), 1, numbered.size(), err);
    failed = true;
  };
  for (ssize_t length; (length = getline(&line, &capacity, in)) >= 0;) {
    ++number;
    std::string_view text(line, static_cast<std::size_t>(length));
    if (text.ends_with('\n')) text.remove_suffix(1);
    const auto words = SplitWords(text);
    if (!words) {
      fail("kalvor: unbalanced quote or backslash at the end\n");
      continue;
    }
    if (words->empty()) continue;
    if (words->size() != 3) {
      fail("kalvor: expected VALUE FROM TO, found " + std::to_string(words->size()) + " words\n");
      continue;
    }
    const Report report = converter.Convert((*words)[0], (*words)[1], (*words)[2]);
    results.Buffer().append(report.out);
    if (!report.err.empty() || report.status != kSucceeded) fail(report.err);
    if (interactive) {
      results.Flush();
    } else {
      results.FlushIfFull();
    }
  }
  std::free(line);
  const bool written = results.Flush();
  if (!written) {
    std::fputs("kalvor: cannot write the output\n", err);
    return kRefused;
  }
  return failed ? kRefused : kSucceeded;
}

}  // namespace kalvor::cli
