#include "cli/command_line.h"

#include <string>
#include <variant>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/class_listing.h"
#include "cli/conversions.h"
#include "cli/report.h"
#include "cli/usage.h"
#include "cli/words.h"
#include "shell/config_record.h"

namespace kalvor::cli {
namespace {

// Writes `text` and reports whether all of it arrived.
bool WriteAll(std::FILE* stream, std::string_view text) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
    return false;
  }
  return std::fflush(stream) == 0;
}

Report Printing(std::string_view text) {
  Report report;
  report.out = text;
  return report;
}

ConversionStyle StyleOf(const Invocation& invocation, const Console& console) {
  engine::Notation notation = shell::StoredNotationMode();
  if (invocation.notation == NotationChoice::kE) notation = engine::Notation::kE;
  if (invocation.notation == NotationChoice::kTen) notation = engine::Notation::kTen;
  return {console.charset, notation, invocation.terse};
}

Report Run(const Invocation& invocation, const Console& console) {
  const std::vector<std::string>& operands = invocation.operands;
  switch (invocation.action) {
    case Action::kHelp:
      return Printing(HelpText());
    case Action::kVersion:
      return Printing(VersionText());
    case Action::kList:
      return operands.empty() ? ListClasses() : ListClass(operands, console.charset);
    case Action::kMaterial:
      return MaterialDensities(JoinWords(operands), StyleOf(invocation, console));
    case Action::kConvert: {
      Converter converter(StyleOf(invocation, console));
      return converter.Convert(
          operands[0], operands[1],
          operands.size() == 3 ? std::optional<std::string_view>(operands[2]) : std::nullopt);
    }
    case Action::kBatch:
      break;  // reads and writes as it goes: RunBatch
  }
  return {};
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> arguments, const Console& console) {
  const auto parsed = ParseArguments(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    Report report;
    report.Fail(kMisused, error->message);
    report.err.append(UsageText());
    WriteAll(console.err, report.err);
    return report.status;
  }
  const Invocation& invocation = std::get<Invocation>(parsed);
  if (invocation.action == Action::kBatch) {
    return RunBatch(console.in, console.out, console.err, StyleOf(invocation, console));
  }
  const Report report = Run(invocation, console);
  const bool written = WriteAll(console.out, report.out);
  WriteAll(console.err, report.err);
  if (!written) {
    WriteAll(console.err, "kalvor: cannot write the output\n");
    return report.status == kSucceeded ? kRefused : report.status;
  }
  return report.status;
}

}  // namespace kalvor::cli
