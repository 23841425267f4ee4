#include "cli/command_line.h"

#include <string>
#include <variant>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/class_listing.h"
#include "cli/completion.h"
#include "cli/conversions.h"
#include "cli/descriptors.h"
#include "cli/report.h"
#include "cli/typed_text.h"
#include "cli/usage.h"
#include "cli/words.h"
#include "core/name_forms.h"
#include "program_file/config_record.h"

namespace kalvor::cli {
namespace {

Report Printing(std::string_view text) {
  Report report;
  report.out = text;
  return report;
}

ConversionStyle StyleOf(const Invocation& invocation, const Console& console) {
  // A terse number is for other programs to read: E notation, which they
  // all read, unless another is asked for.
  engine::Notation notation = invocation.terse ? engine::Notation::kE : shell::StoredNotationMode();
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
      return MaterialDensities(engine::Joined(operands), StyleOf(invocation, console));
    case Action::kConvert: {
      Converter converter(StyleOf(invocation, console));
      return converter.Convert(
          operands[0], operands[1],
          operands.size() == 3 ? std::optional<std::string_view>(operands[2]) : std::nullopt);
    }
    case Action::kComplete:
      return CompletionWords(operands, console.charset);
    case Action::kBatch:
      break;  // reads and writes as it goes: RunBatch
  }
  return {};
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> arguments, const Console& console) {
  const int out = fileno(console.out);
  const int err = fileno(console.err);
  // What a person typed may stand in a message: it can never act on the
  // terminal.
  const auto message = [&](std::string_view text) {
    WriteAll(err, PrintableMessage(text, console.charset));
  };
  const auto parsed = ParseArguments(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    Report report;
    report.Fail(kMisused, error->message);
    report.err.append(UsageText());
    message(report.err);
    return report.status;
  }
  const Invocation& invocation = std::get<Invocation>(parsed);
  if (invocation.action == Action::kBatch) {
    return RunBatch({fileno(console.in), out, err}, StyleOf(invocation, console));
  }
  const Report report = Run(invocation, console);
  if (const int error = WriteAll(out, report.out); error != 0) {
    message(report.err);
    WriteAll(err, WriteFailure(error));
    return report.status == kSucceeded ? kRefused : report.status;
  }
  message(report.err);
  return report.status;
}

}  // namespace kalvor::cli
