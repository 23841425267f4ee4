#include "shell/notation_dialog.h"

#include <optional>
#include <string>

#include "program_file/config_record.h"
#include "program_file/program_file.h"
#include "screens/conversion_ops.h"
#include "screens/program_services.h"
#include "ui/modal_loop.h"

namespace kalvor::shell {
namespace {

constexpr std::size_t kBufferSize = 4096;
// The notation list's items.
constexpr int kEItem = 1;
constexpr int kTenItem = 2;

// The failure lines go to standard output, and onto the screen, which the
// line alone would garble.
void Report(engine::Session& session, std::string_view line) {
  engine::ShowNotice(session, line);
}

}  // namespace

void StoreConfiguration(engine::Session& session, const std::string& programPath) {
  auto file = OpenProgramFile(programPath, TimeStampMode::kAsWritten, kBufferSize);
  if (!file) {
    Report(session, "Unable to modify EXE file");
    return;
  }
  const auto marker = ConfigMarker();
  const std::optional<off_t> position =
      FindMarker(*file, marker, 0) ? file->recordPosition : std::nullopt;
  if (!position) {
    Report(session, "Unable to locate configuration data.");
    CloseProgramFile(*file);
    return;
  }
  StoreAt(*file, *position, ConfigRecord());
  const bool failed = file->result != 0;
  CloseProgramFile(*file);
  if (failed) Report(session, "Error storing 'option'configuration data.");
}

void NotationDialog(engine::Session& session, ui::PickList& list) {
  list.SetInitialItem(session.notation == engine::Notation::kE ? kEItem : kTenItem);
  list.Show();
  const ui::Command command =
      ui::RunModal(list, [&] { session.ShowHelp(ui::HelpTopic::kNotation); });
  if (command == ui::cmdSelect) {
    const engine::Notation notation =
        list.HighlightedItem() == kEItem ? engine::Notation::kE : engine::Notation::kTen;
    session.notation = notation;
    if (session.storeNotation) session.storeNotation(notation);
  }
  list.Hide();
  if (command == ui::cmdExit) engine::Shutdown();
}

}  // namespace kalvor::shell
