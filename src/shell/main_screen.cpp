#include "shell/main_screen.h"

#include <string>

#include "catalogue/class_table.h"
#include "core/charset.h"
#include "screens/colours.h"
#include "screens/conversion_screen.h"
#include "screens/program_services.h"
#include "shell/find_dialog.h"
#include "shell/help.h"
#include "shell/notation_dialog.h"
#include "ui/modal_loop.h"
#include "ui/screen.h"

namespace kalvor::shell {

using namespace kalvor::literals;
using engine::kKeyLabelAttr;
using engine::kKeyNameAttr;
using engine::kMainColours;

namespace {

constexpr std::string_view kNotationItems[] = {
    "\"E\" Notation (e.g. 1.234E+0002)",
    // The 2 is the code page's own superscript, not the program's glyph.
    "\"10\" Notation (e.g. 1.234 x 10\xFD)",
};

// Opens class `item`'s screen; a `fromItem` starts it with that item chosen.
void OpenClassScreen(engine::Session& session, int item, std::string_view text, int fromItem = 0) {
  const auto& table = catalogue::ClassTable();
  if (item < 1 || item > static_cast<int>(table.size())) return;
  engine::RunClassScreen(session, table[static_cast<std::size_t>(item - 1)].screen, text,
                         engine::ScreenStart{fromItem});
}

}  // namespace

bool MainScreen::Build(Failure& failure) {
  ui::Screen& screen = session_.TheScreen();
  const int cols = screen.Cols();
  const int rows = screen.Rows();
  screen.SetBrightBackground(true);

  // Along the edges of the screen, whatever its size.
  const auto mainBox = [](int c, int r) { return ui::Box{2, 2, c - 1, r - 1}; };
  mainWindow_ = std::make_unique<ui::Window>(screen, mainBox(cols, rows), kMainColours);
  mainWindow_->FollowScreen(mainBox);
  mainWindow_->SetFillChar(0xB2);
  mainWindow_->AddTitle(" ◄► METRIC (SI) CONVERSION ◄► "_pc, ui::TitlePlace::kTopCentre);
  mainWindow_->AddTitle(" ◄►◄► "_pc, ui::TitlePlace::kBottomCentre);
  // A click on a label does what its key does.
  mainWindow_->AddFrameLabel(" F1 ", ui::Corner::kTopLeft, 2, 0, kKeyLabelAttr, ui::key::kF1);
  mainWindow_->AddFrameLabel("Help ", ui::Corner::kTopLeft, 6, 0, kKeyNameAttr, ui::key::kF1);
  mainWindow_->AddFrameLabel(" F2 ", ui::Corner::kTopRight, -13, 0, kKeyLabelAttr, ui::key::kF2);
  mainWindow_->AddFrameLabel("Options ", ui::Corner::kTopRight, -9, 0, kKeyNameAttr, ui::key::kF2);
  mainWindow_->AddFrameLabel(" Alt-X ", ui::Corner::kBottomLeft, 2, 0, kKeyLabelAttr,
                             ui::key::kAltX);
  mainWindow_->AddFrameLabel("Exit ", ui::Corner::kBottomLeft, 9, 0, kKeyNameAttr, ui::key::kAltX);
  mainWindow_->AddFrameLabel(" F3 ", ui::Corner::kBottomRight, -13, 0, kKeyLabelAttr, ui::key::kF3);
  mainWindow_->AddFrameLabel("Find ", ui::Corner::kBottomRight, -9, 0, kKeyNameAttr, ui::key::kF3);

  ui::CommandSet& commands = session_.listCommands;
  notationList_ = std::make_unique<ui::PickList>(
      screen, ui::Box{8, 10, 42, 14}, kMainColours, 34, 2,
      [](int item) { return std::string(kNotationItems[item - 1]); }, commands);
  if (!notationList_->Ok()) {
    failure = {"Failed to Init OptionsList.", "Kalvor requires 540K free memory."};
    return false;
  }
  commands.EnableMouse(true);
  notationList_->SetTypeAhead(ui::TypeAheadMode::kSingleLetter);
  notationList_->SetItemMargins(1, 1);
  commands.BindKey(ui::cmdExit, ui::key::kAltX);
  commands.BindKey(ui::cmdOptions, ui::key::kF2);
  commands.BindKey(ui::cmdHelp, ui::key::kF1);
  notationList_->AddTitle("► RESULT ◄"_pc, ui::TitlePlace::kTopCentre);
  notationList_->AddTitle("► NOTATION ◄"_pc, ui::TitlePlace::kBottomCentre);

  mainWindow_->Show();
  mainWindow_->Clear();

  classMenuCommands_ = commands;
  classMenuCommands_.BindKey(ui::cmdFind, ui::key::kF3);
  const auto classes = catalogue::ClassTable();
  // More rows make its columns longer.
  const auto classMenuBox = [](int, int r) { return ui::Box{4, 4, 58, r - 3}; };
  classMenu_ = std::make_unique<ui::PickList>(
      screen, classMenuBox(cols, rows), kMainColours, 27, static_cast<int>(classes.size()),
      [classes](int item) { return std::string(classes[static_cast<std::size_t>(item - 1)].text); },
      classMenuCommands_);
  if (!classMenu_->Ok()) {
    failure = {"Failed to Init ClassList.", "Kalvor requires at least 540K free memory"};
    return false;
  }
  classMenu_->FollowScreen(classMenuBox);
  classMenu_->SetTypeAhead(ui::TypeAheadMode::kIncremental);
  classMenu_->SetShadow(ui::Shadow::kSeeThrough);
  classMenu_->SetItemMargins(1, 0);
  classMenu_->AddTitle("► CONVERSION CLASS ◄"_pc, ui::TitlePlace::kTopCentre);
  classMenu_->AddTitle("► INTERNATIONAL SYSTEM OF UNITS ◄"_pc, ui::TitlePlace::kBottomCentre);
  return true;
}

void MainScreen::RunClassMenu() {
  const auto help = [this] { session_.ShowHelp(ui::ClassTopic(classMenu_->HighlightedItem())); };
  const auto other = [this](ui::Command command) {
    if (command == ui::cmdOptions) {
      NotationDialog(session_, *notationList_);
    } else if (command == ui::cmdFind) {
      // The class's screen opens as the class menu would open it, and the
      // class stays highlighted afterwards.
      if (const auto found = FindUnit(session_)) {
        classMenu_->SetInitialItem(found->classItem);
        OpenClassScreen(session_, found->classItem, classMenu_->HighlightedText(), found->fromItem);
      }
    }
  };
  for (;;) {
    const ui::Command command = ui::RunModal(*classMenu_, help, other);
    if (command == ui::cmdSelect) {
      OpenClassScreen(session_, classMenu_->HighlightedItem(), classMenu_->HighlightedText());
    } else if (command == ui::cmdExit) {
      engine::Shutdown();
    }
    // cmdQuit: the menu runs again.
  }
}

void MainScreen::Destroy() {
  classMenu_.reset();
  mainWindow_.reset();
  notationList_.reset();
}

std::optional<MainScreen::Failure> RunMainScreen(engine::Session& session) {
  const std::unique_ptr<ui::HelpWindow> help = BuildHelpWindow(session.TheScreen());
  if (!help->Ok()) {
    return MainScreen::Failure{"Failed to initialize Help Window.",
                               "Kalvor requires at least 540K memory."};
  }
  session.help = [window = help.get()](ui::HelpTopic topic) { ShowHelp(*window, topic); };
  // However the run ends, the session no longer reaches the help window.
  struct HelpGone {
    engine::Session& session;
    ~HelpGone() { session.help = nullptr; }
  } helpGone{session};
  if (!session.BuildWindows()) {
    return MainScreen::Failure{"Failed to build the conversion windows.",
                               "Kalvor requires at least 540K free memory."};
  }
  ui::CommandSet& entry = session.entryCommands;
  entry.BindKey(ui::cmdExit, ui::key::kAltX);

  MainScreen main(session);
  entry.SetHelpHandler(
      [&session](const ui::HelpContext& context) { session.ShowHelp(context.topic); });
  MainScreen::Failure failure;
  if (!main.Build(failure)) return failure;

  try {
    main.RunClassMenu();
  } catch (const engine::ShutdownRequest&) {
    main.Destroy();
    session.DestroyWindows();
  }
  return std::nullopt;
}

}  // namespace kalvor::shell
