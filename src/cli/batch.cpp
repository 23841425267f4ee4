#include "cli/batch.h"

#include <string>
#include <string_view>

#include "cli/descriptors.h"
#include "cli/typed_text.h"
#include "cli/words.h"

namespace kalvor::cli {
namespace {

// Results are gathered and written in blocks of about this size.
constexpr std::size_t kOutputBlock = 1 << 16;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

int RunBatch(const BatchStreams& streams, const ConversionStyle& style) {
  Converter converter(style);
  LineReader reader(streams.in);
  std::string results;
  results.reserve(kOutputBlock * 2);
  int writeError = 0;
  const auto flush = [&] {
    if (writeError == 0) writeError = WriteAll(streams.out, results);
    results.clear();
    return writeError == 0;
  };
  bool failed = false;
  unsigned long number = 0;
  // Results so far go out before a message, so that on a terminal it stands
  // after the line before it.
  const auto fail = [&](std::string_view text) {
    if (style.terse) results.push_back('\n');
    failed = true;
    if (!flush()) return;
    WriteAll(streams.err, PrintableMessage(Numbered(text, number), style.charset));
  };
  while (const auto read = reader.Next(flush)) {
    if (writeError != 0) break;
    std::string_view text = *read;
    if (++number == 1 && text.starts_with(kByteOrderMark))
      text.remove_prefix(kByteOrderMark.size());
    const auto words = SplitWords(text);
    if (!words) {
      fail("kalvor: unbalanced quote or backslash at the end\n");
    } else if (words->empty()) {
      continue;
    } else if (words->size() != 3) {
      fail("kalvor: expected VALUE FROM TO, found " + std::to_string(words->size()) + " words\n");
    } else {
      const Report report = converter.Convert((*words)[0], (*words)[1], (*words)[2]);
      results.append(report.out);
      if (!report.err.empty() || report.status != kSucceeded) fail(report.err);
    }
    if (results.size() >= kOutputBlock) flush();
  }
  if (writeError == 0) flush();
  if (writeError != 0) {
    WriteAll(streams.err, WriteFailure(writeError));
    return kRefused;
  }
  if (reader.Error() != 0) {
    WriteAll(streams.err, ReadFailure(reader.Error()));
    return kRefused;
  }
  return failed ? kRefused : kSucceeded;
}

}  // namespace kalvor::cli
