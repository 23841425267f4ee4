#include "shell/find_dialog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_index.h"
#include "engine/colours.h"
#include "engine/program_services.h"
#include "engine/search_index.h"
#include "engine/unit_list.h"
#include "ui/charset.h"
#include "ui/filter_list.h"
#include "ui/screen.h"

namespace kalvor::shell {

using namespace kalvor::literals;

namespace {

constexpr std::size_t kLineLength = 40;

// As wide as the screen allows, the class menu's height.
ui::Box FindBox(int cols, int rows) {
  return {4, 4, cols - 5, rows - 3};
}

// A match as the list shows it: the unit's text as in its own list, marks
// included, and the class it opens at the right. A text too long for both
// is cut.
std::string MatchText(const engine::SearchMatch& match, int width) {
  // One cell is the item's margin, one keeps the two texts apart.
  const int room = width - 2 - static_cast<int>(match.classText.size());
  const std::string_view text =
      match.entry->text.substr(0, static_cast<std::size_t>(std::max(0, room)));
  std::string item = engine::ItemText(engine::Unit{text, match.entry->mark, 1});
  const int gap = width - 1 - static_cast<int>(text.size() + match.classText.size());
  item.append(static_cast<std::size_t>(std::max(1, gap)), ' ');
  item.append(match.classText);
  return item;
}

}  // namespace

std::optional<FoundUnit> FindUnit(engine::Session& session) {
  const engine::SearchIndex& index = catalogue::UnitIndex();
  std::vector<engine::SearchMatch> matches;
  ui::FilterList find(
      FindBox(ui::ScreenCols(), ui::ScreenRows()), engine::kMainColours, engine::kUnitListColours,
      kLineLength,
      [&matches](int item) {
        // The list's width inside its margin, as the screen is now.
        const int itemWidth = FindBox(ui::ScreenCols(), ui::ScreenRows()).Width() - 2;
        return MatchText(matches[static_cast<std::size_t>(item - 1)], itemWidth);
      },
      [&matches, &index](const std::string& line) {
        matches = index.Find(line);
        return static_cast<int>(matches.size());
      },
      session.listCommands);
  find.FollowScreen(FindBox);
  find.Frame().AddTitle("► FIND UNIT ◄"_pc, ui::TitlePlace::kTopCentre);
  find.Frame().AddTitle("► ALL CLASSES ◄"_pc, ui::TitlePlace::kBottomCentre);
  find.Frame().SetShadow(ui::Shadow::kSeeThrough);
  engine::SetUnitListMarks(find.List());
  find.SetLineAttr(engine::kUnitListColours.text);
  find.SetNoMatchText("No unit of any class matches.");

  for (;;) {
    const ui::Command command = find.Run();
    if (command == ui::cmdSelect) {
      const int item = find.HighlightedItem();
      if (item == 0) continue;  // nothing matches: nothing to choose
      const engine::SearchMatch& match = matches[static_cast<std::size_t>(item - 1)];
      return FoundUnit{match.classItem, match.entry->item};
    }
    if (command == ui::cmdHelp) {
      session.ShowHelp(ui::HelpTopic::kFind);
    } else if (command == ui::cmdQuit) {
      return std::nullopt;
    } else if (command == ui::cmdExit) {
      engine::Shutdown();
    }
  }
}

}  // namespace kalvor::shell
