/*
 * Runs the temperature screen in a single list window. A from-scale and a value are chosen, the
 * list turns into the to-list, and ConvertScale gives the result. A refused conversion shows its
 * message and takes the dismissing key. An accepted one becomes the next entered value and is
 * shown.
 */
#include <optional>
#include <string>

#include "core/conversion_core.h"
#include "screens/conversion_ops.h"
#include "screens/special_screens.h"
#include "screens/unit_list.h"
#include "ui/pick_list.h"

namespace kalvor::engine {
namespace {

std::string ScaleText(const TemperatureScale& scale) {
  // A scale is wrapped in a Unit with its text and mark, so it gets the same item text as the
  // other unit lists.
  return ItemText(Unit{scale.text, scale.mark, 1});
}

}  // namespace

void RunTemperatureScreen(Session& session, const TemperatureScreenData& screen,
                          std::string_view classText, ScreenStart start) {
  const auto scales = screen.scales;
  auto list = OpenUnitList(
      session, screen.list, static_cast<int>(scales.size()),
      [scales](int item) { return ScaleText(scales[static_cast<std::size_t>(item - 1)]); });
  list->AddTitle(FromTitleText(FromTitle::kArrows), ui::TitlePlace::kTopCentre);
  list->AddTitle(BottomTitle(classText), ui::TitlePlace::kBottomCentre);

  // The from-phase: no factor, only the scale is kept.
  if (!ChooseFromUnitAndValue(session, *list, start)) return;
  const int fromScale = list->HighlightedItem();

  TurnIntoToList(*list, ToTitle::kOneBlank);
  if (!RunUntilChosen(session, *list, ui::HelpTopic::kToList)) return;
  const std::optional<ConversionResult> result =
      ConvertScale(screen, fromScale, list->HighlightedItem(), session.enteredValue);
  // No result means nothing is shown or said.
  if (!result) return;
  if (!result->Accepted()) {
    ShowMessage(session, result->Message());
    TakeDismissingKey(session);
    return;
  }
  // The result becomes the value the next entry starts from.
  session.enteredValue = result->value;
  ShowTemperature(session, result->shown);
}

}  // namespace kalvor::engine
