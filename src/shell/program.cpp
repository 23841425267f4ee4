#include "shell/program.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/charset.h"
#include "program_file/config_record.h"
#include "program_file/program_file.h"
#include "screens/program_services.h"
#include "screens/session.h"
#include "shell/help.h"
#include "shell/main_screen.h"
#include "shell/notation_dialog.h"
#include "ui/console_font.h"
#include "ui/glyph_set.h"
#include "ui/screen.h"

namespace kalvor::shell {
namespace {

// The smallest screen every window of the program fits.
constexpr int kMinCols = 80;
constexpr int kMinRows = 25;

int StartFailure(std::string_view first, std::string_view second) {
  ui::EndScreen();
  std::printf("%.*s\n%.*s\n", static_cast<int>(first.size()), first.data(),
              static_cast<int>(second.size()), second.data());
  return 1;
}

// One line on standard error: which terminal type, and what is needed.
int UnusableTerminal() {
  const char* const type = std::getenv("TERM");
  const std::string need = "a cursor-addressable terminal of at least " + std::to_string(kMinCols) +
                           "x" + std::to_string(kMinRows) + " is needed.";
  if (type == nullptr || *type == '\0') {
    std::fprintf(stderr, "Kalvor: no terminal type is set (TERM); %s\n", need.c_str());
  } else {
    // Shown as printable characters only: the type is anybody's text.
    std::string shown;
    for (const char* c = type; *c != '\0' && shown.size() < 64; ++c) {
      shown += *c >= 0x20 && *c < 0x7F ? *c : '?';
    }
    std::fprintf(stderr, "Kalvor: the terminal type \"%s\" cannot be used; %s\n", shown.c_str(),
                 need.c_str());
  }
  return 1;
}

// On a console whose character generator can be loaded, the superscripts
// get the program's own glyphs; terminal emulators draw them themselves.
void LoadGlyphSet(ui::Screen& screen) {
  const auto height = ui::ConsoleFontHeight();
  if (!height) return;
  const auto cells = engine::BuildGlyphCells(*height);
  if (cells.empty()) {
    screen.WriteLineOutside("Error: Problem building exponentials...");
    return;
  }
  std::vector<ui::ConsoleGlyph> glyphs;
  for (const engine::GlyphCell& cell : cells) {
    // Only the superscript codes: the blank cells past them would wipe
    // characters of the console's own font.
    if (cell.code > 0x8D) continue;
    glyphs.push_back({cell.code, ui::kUnicodeOf[cell.code], cell.lines});
  }
  ui::LoadConsoleGlyphs(glyphs);
  screen.Refresh();
}

}  // namespace

int RunProgram() {
  // The program's own path as the system reports it at start-up: once the
  // file has been replaced, the running program's path no longer names it.
  const std::string programPath = OwnExecutablePath();
  // What stores killed before their end left beside the program's file.
  RemoveLeftCopies(programPath);
  // The screen outlives the session's windows, drawn on it.
  ui::Screen screen;
  engine::Session session(screen);
  session.notation = StoredNotationMode();
  session.storeNotation = [&session, &programPath](engine::Notation notation) {
    SetStoredNotationMode(notation);
    StoreConfiguration(session, programPath);
  };
  switch (ui::StartScreen(screen, kMinCols, kMinRows)) {
    case ui::StartResult::kStarted:
      break;
    case ui::StartResult::kLeft:
      return 0;
    case ui::StartResult::kNoTerminal:
      std::fputs("Kalvor runs in a terminal.\n", stderr);
      return 1;
    case ui::StartResult::kUnknownTerminal:
    case ui::StartResult::kCannotPlaceCursor:
      return UnusableTerminal();
    case ui::StartResult::kNoMemory:
      return StartFailure("Failed to start the screen.", "Kalvor requires at least 540K memory.");
  }
  LoadGlyphSet(screen);
  if (const auto failure = RunMainScreen(session)) {
    return StartFailure(failure->first, failure->second);
  }
  ui::EndScreen();
  return 0;
}

}  // namespace kalvor::shell
