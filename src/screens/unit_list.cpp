/*
 * Opens unit lists with the common settings and runs them. RunUntilChosen loops a list modally
 * until a select or an Esc, hiding it after each command and turning an exit into Shutdown.
 * ChooseFromUnitAndValue joins a start item or a list run with the value entry. The title helpers
 * build the from, to and bottom titles and recolour a list for the to-phase.
 */
#include "screens/unit_list.h"

#include <utility>

#include "core/charset.h"
#include "screens/colours.h"
#include "screens/conversion_ops.h"
#include "screens/program_services.h"
#include "ui/modal_loop.h"
#include "ui/screen.h"

namespace kalvor::engine {

using namespace kalvor::literals;

std::unique_ptr<ui::PickList> OpenUnitList(Session& session, const ListGeometry& geometry,
                                           int count, ui::PickList::ItemText itemText) {
  // Rows counted from the bottom follow the screen's size.
  const auto room = [x1 = geometry.x1, y1 = geometry.y1, x2 = geometry.x2, y2 = geometry.y2](
                        int, int rows) {
    // Only the bottom edge depends on the screen: y2 is resolved against the current row count
    // each time, while x1, y1 and x2 stay fixed.
    return ui::Box{x1, y1, x2, y2.Resolve(rows)};
  };
  ui::Screen& screen = session.TheScreen();
  auto list = std::make_unique<ui::PickList>(screen, room(screen.Cols(), screen.Rows()),
                                             kUnitListColours, geometry.columnWidth, count,
                                             std::move(itemText), session.listCommands);
  list->FollowScreen(room);
  SetUnitListMarks(*list);
  list->SetTypeAhead(ui::TypeAheadMode::kIncremental);
  list->SetItemMargins(1, 0);
  list->SetScrollByPage(geometry.scrollByPage);
  // Any shadow kind other than kSolid gets a see-through shadow.
  list->SetShadow(geometry.shadow == ShadowKind::kSolid ? ui::Shadow::kSolid
                                                        : ui::Shadow::kSeeThrough);
  list->SetScrollBar(true);
  return list;
}

void SetUnitListMarks(ui::PickList& list) {
  list.SetItemMark(kUnitMarkColours.plain, kUnitMarkColours.si, kUnitMarkColours.second,
                   kUnitMarkColours.third);
}

std::string_view FromTitleText(FromTitle title) {
  return title == FromTitle::kArrows ? "► CONVERT FROM ◄"_pc : " CONVERT FROM "_pc;
}

std::string_view ToTitleText(ToTitle title) {
  return title == ToTitle::kOneBlank ? "◄► CONVERT TO ◄►"_pc : "◄►  CONVERT TO  ◄►"_pc;
}

std::string BottomTitle(std::string_view classText, BottomClose close) {
  std::string title("► "_pc);
  title.append(classText);
  title.append(close == BottomClose::kArrow ? " ◄"_pc : " ◄►"_pc);
  return title;
}

void ToPhaseColours(ui::PickList& list) {
  list.SetTitleColour(0, kToPhaseAttr);
  list.SetTitleColour(1, kToPhaseAttr);
  list.SetFrameColour(kToPhaseAttr);
}

void TurnIntoToList(ui::PickList& list, ToTitle title) {
  list.ReplaceTitle(0, ToTitleText(title));
  ToPhaseColours(list);
  list.SetFrameChars(ui::kSingleFrame);
}

bool RunUntilChosen(const Session& session, ui::PickList& list, ui::HelpTopic helpTopic) {
  // The list is hidden after every command, before anything else is shown.
  const ui::Command command = ui::RunModal(
      list,
      [&] {
        // The list is hidden before help is shown.
        list.Hide();
        session.ShowHelp(helpTopic);
      },
      [&](ui::Command) { list.Hide(); });
  list.Hide();
  // Exit never returns; any ending other than select, Esc included, gives false.
  if (command == ui::cmdExit) Shutdown();
  return command == ui::cmdSelect;
}

bool TakeStartItem(ui::PickList& list, ScreenStart start) {
  // fromItem counts from 1, so 0 or anything past the item count means no start item.
  if (start.fromItem < 1 || start.fromItem > list.ItemCount()) return false;
  list.SetInitialItem(start.fromItem);
  return true;
}

bool ChooseFromUnitAndValue(Session& session, ui::PickList& list, ScreenStart start) {
  if (!TakeStartItem(list, start) && !RunUntilChosen(session, list, ui::HelpTopic::kFromList)) {
    return false;
  }
  // The highlighted text still holds its marks; EnterValue strips them for the value window.
  EnterValue(session, list.HighlightedText());
  const ui::Command entry = session.ValueField().EndCommand();
  if (entry == ui::cmdExit) Shutdown();
  // Only Quit reports leaving; select and any other ending count as a value entered.
  return entry != ui::cmdQuit;
}

}  // namespace kalvor::engine
