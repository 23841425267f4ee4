#include <string>

#include "engine/conversion_ops.h"
#include "engine/program_services.h"
#include "engine/shared_windows.h"
#include "engine/special_screens.h"
#include "engine/values.h"
#include "ui/charset.h"
#include "ui/screen.h"

namespace kalvor::engine {

using namespace kalvor::literals;

namespace {

constexpr std::string_view kBeyondRange = "Cannot convert to values greater than 9E+999...";

std::string ScaleText(const TemperatureScale& scale) {
  return ItemText(Unit{scale.text, scale.mark, 1});
}

}  // namespace

void RunTemperatureScreen(const TemperatureScreenData& screen, std::string_view classText) {
  const auto scales = screen.scales;
  auto list = OpenUnitList(screen.list, static_cast<int>(scales.size()), [scales](int item) {
    return ScaleText(scales[static_cast<std::size_t>(item - 1)]);
  });
  list->AddTitle(FromTitleText(FromTitle::kArrows), ui::TitlePlace::kTopCentre);
  list->AddTitle(BottomTitle(classText), ui::TitlePlace::kBottomCentre);

  // The from-phase: no factor, only the scale is kept.
  if (!ChooseFromUnitAndValue(*list)) return;
  const int fromScale = list->HighlightedItem();

  TurnIntoToList(*list, ToTitle::kOneBlank);
  if (!RunUntilChosen(*list, kToListHelp)) return;
  const int toScale = list->HighlightedItem();
  if (toScale < 1 || toScale > static_cast<int>(scales.size())) return;
  const auto result = ConvertTemperature(fromScale, toScale, EnteredValue,
                                         scales[static_cast<std::size_t>(toScale - 1)].floor);
  if (!result) {
    // The entered magnitude times 1.8 leaves the extended range: the range
    // message instead of infinity.
    ShowMessage(kBeyondRange);
    TakeDismissingKey();
    return;
  }
  EnteredValue = *result;
  ShowTemperature(EnteredValue, list->HighlightedText());
}

}  // namespace kalvor::engine
