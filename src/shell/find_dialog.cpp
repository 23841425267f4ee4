#include "shell/find_dialog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_index.h"
#include "core/charset.h"
#include "core/search_index.h"
#include "screens/colours.h"
#include "screens/program_services.h"
#include "screens/unit_list.h"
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
// included (or left out, for a line of text), and the class it opens at the
// right. A text too long for both is cut.
std::string MatchText(const engine::SearchMatch& match, int width, bool marks = true) {
  // One cell is the item's margin, one keeps the two texts apart.
  const int room = width - 2 - static_cast<int>(match.classText.size());
  const std::string_view text =
      match.entry->text.substr(0, static_cast<std::size_t>(std::max(0, room)));
  std::string item =
      engine::ItemText(engine::Unit{text, marks ? match.entry->mark : engine::Mark::kNone, 1});
  const int gap = width - 1 - static_cast<int>(text.size() + match.classText.size());
  item.append(static_cast<std::size_t>(std::max(1, gap)), ' ');
  item.append(match.classText);
  return item;
}

// The list's width inside its margin, as the screen is now.
int ItemWidth(const ui::Screen& screen) {
  return FindBox(screen.Cols(), screen.Rows()).Width() - 2;
}

constexpr std::string_view kNoMatch = "No unit of any class matches.";
// Suggestions under the no-match line, as the command line makes them.
constexpr std::size_t kClosest = 5;

// The count of matches, on the window's frame.
std::string CountText(std::size_t count) {
  std::string text(1, ' ');
  text.append(std::to_string(count));
  text.append(count == 1 ? " match " : " matches ");
  return text;
}

// The no-match line, and under it the entries nearest to what was typed.
std::string NoMatchText(const engine::SearchIndex& index, std::string_view line, int width) {
  std::string text(kNoMatch);
  if (line.find_first_not_of(' ') == std::string_view::npos) return text;
  text.append("\n\nThe closest:");
  for (const engine::SearchMatch& near : index.Closest(line, kClosest)) {
    text.push_back('\n');
    text.append(MatchText(near, width, false));
  }
  return text;
}

}  // namespace

std::optional<FoundUnit> FindUnit(engine::Session& session) {
  const engine::SearchIndex& index = catalogue::UnitIndex();
  ui::Screen& screen = session.TheScreen();
  std::vector<engine::SearchMatch> matches;
  ui::FilterList* window = nullptr;  // once built: the refilter below keeps its texts
  int countTitle = -1;
  const auto refilter = [&](const std::string& line) {
    matches = index.Find(line);
    if (window != nullptr) {
      window->Frame().ReplaceTitle(countTitle, CountText(matches.size()));
      // The closest entries are looked for only while nothing matches.
      if (matches.empty()) {
        window->SetNoMatchText(NoMatchText(index, line, ItemWidth(screen) - 1));
      }
    }
    return static_cast<int>(matches.size());
  };
  ui::FilterList find(
      screen, FindBox(screen.Cols(), screen.Rows()), engine::kMainColours, engine::kUnitListColours,
      kLineLength,
      [&matches, &screen](int item) {
        return MatchText(matches[static_cast<std::size_t>(item - 1)], ItemWidth(screen));
      },
      refilter, session.listCommands);
  find.FollowScreen(FindBox);
  find.Frame().AddTitle("► FIND UNIT ◄"_pc, ui::TitlePlace::kTopCentre);
  find.Frame().AddTitle("► ALL CLASSES ◄"_pc, ui::TitlePlace::kBottomCentre);
  countTitle = find.Frame().AddTitle(CountText(matches.size()), ui::TitlePlace::kBottomRight);
  find.Frame().SetShadow(ui::Shadow::kSeeThrough);
  engine::SetUnitListMarks(find.List());
  find.SetLineAttr(engine::kUnitListColours.text);
  find.SetNoMatchText(kNoMatch);
  window = &find;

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
