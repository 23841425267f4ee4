// The parts every conversion screen is built from: unit lists with their
// settings and titles, and the turn of a list into a to-list.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/list_geometry.h"
#include "core/screen_description.h"
#include "core/screen_reference.h"
#include "screens/session.h"
#include "ui/pick_list.h"

namespace kalvor::engine {

// A unit list with the settings every unit list has: its colours, the mark
// attributes, type-ahead, one blank before each item and a scroll bar.
std::unique_ptr<ui::PickList> OpenUnitList(Session& session, const ListGeometry& geometry,
                                           int count, ui::PickList::ItemText itemText);
// The attributes a unit list shows its marked items in, for other lists of
// unit texts.
void SetUnitListMarks(ui::PickList& list);

std::string_view FromTitleText(FromTitle title);
std::string_view ToTitleText(ToTitle title);
// "► ", the class text, and " ◄" (or " ◄►").
std::string BottomTitle(std::string_view classText, BottomClose close = BottomClose::kArrow);

// A one-window screen's list becomes its to-list: the to-title, the to-phase
// colours and the single-line frame.
void TurnIntoToList(ui::PickList& list, ToTitle title);
// A separate to-list's colours.
void ToPhaseColours(ui::PickList& list);

// Runs `list` until a unit is chosen (true) or the user leaves with Esc
// (false). Each run ends by hiding the list; F1 shows help topic `helpTopic`,
// Alt-X ends the program, any other command runs the list again.
bool RunUntilChosen(const Session& session, ui::PickList& list, ui::HelpTopic helpTopic);

// The from-phase: a unit chosen in `list` (or the start's item taken as
// chosen) and a value entered for it. False when the user left on the way
// (Esc in the list or in the value field).
bool ChooseFromUnitAndValue(Session& session, ui::PickList& list, ScreenStart start);

// Highlights the start's item as if the user had chosen it; false (and the
// list left as it is) when the start names no item of the list.
bool TakeStartItem(ui::PickList& list, ScreenStart start);

}  // namespace kalvor::engine
