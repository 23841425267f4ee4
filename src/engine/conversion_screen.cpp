#include "engine/conversion_screen.h"

#include <memory>
#include <string>

#include "engine/colours.h"
#include "engine/conversion_ops.h"
#include "engine/program_services.h"
#include "engine/shared_windows.h"
#include "engine/unit_list.h"
#include "engine/values.h"
#include "ui/charset.h"
#include "ui/pick_list.h"
#include "ui/screen.h"

namespace kalvor::engine {

using namespace kalvor::literals;

namespace {

std::unique_ptr<ui::PickList> OpenUnitList(const UnitListSettings& settings) {
  return engine::OpenUnitList({settings.x1, settings.y1, settings.x2, settings.y2,
                               settings.columnWidth, settings.scrollByPage, settings.shadow},
                              static_cast<int>(settings.units.size()),
                              [units = settings.units](int item) {
                                return ItemText(units[static_cast<std::size_t>(item - 1)]);
                              });
}

long double FactorOf(std::span<const Unit> units, int item) {
  return units[static_cast<std::size_t>(item - 1)].factor.Value();
}

// Runs a to-list until a unit is chosen or the user leaves; true when a
// result is there to show. After a refused from-step (`baseValid` false) a
// chosen unit converts nothing.
bool RunToLoop(ui::PickList& list, std::span<const Unit> units, bool baseValid) {
  if (!RunUntilChosen(list, kToListHelp) || !baseValid) return false;
  if (!DivideFromBase(BaseValue, FactorOf(units, list.HighlightedItem()))) {
    TakeDismissingKey();
    return false;
  }
  return true;
}

const DirectItem* DirectConversion(const ScreenDescription& screen, int item) {
  for (const DirectItem& direct : screen.direct) {
    if (direct.item == item) return &direct;
  }
  return nullptr;
}

}  // namespace

void RunConversionScreen(const ScreenDescription& screen, std::string_view classText) {
  auto from = OpenUnitList(screen.from);
  from->AddTitle(FromTitleText(screen.fromTitle), ui::TitlePlace::kTopCentre);
  from->AddTitle(BottomTitle(classText), ui::TitlePlace::kBottomCentre);

  if (!ChooseFromUnitAndValue(*from)) return;
  const int item = from->HighlightedItem();
  const DirectItem* direct = DirectConversion(screen, item);
  const long double factor = FactorOf(screen.from.units, item);
  const bool baseValid = direct != nullptr && direct->step == FromStep::kDivide
                             ? DivideToBase(factor)
                             : MultiplyToBase(factor);
  if (direct != nullptr) {
    if (!baseValid) {
      TakeDismissingKey();
      return;
    }
    ShowResult(BaseValue, direct->resultName, direct->resultWidth);
    return;
  }
  const std::uint8_t toList =
      screen.toListOf.empty() ? kSameWindow : screen.toListOf[static_cast<std::size_t>(item - 1)];
  if (toList == kSameWindow) {
    TurnIntoToList(*from, screen.sameWindowTitle);
    if (screen.sameWindowCount > 0) from->SetItemCount(screen.sameWindowCount);
    if (!RunToLoop(*from, screen.from.units, baseValid)) return;
    ShowResult(ResultValue, from->HighlightedText(), screen.resultWidth);
    return;
  }
  const ToListSettings& settings = screen.toLists[toList - 1];
  auto to = OpenUnitList(settings.list);
  to->AddTitle(ToTitleText(settings.title), ui::TitlePlace::kTopCentre);
  to->AddTitle(BottomTitle(classText, settings.bottomClose), ui::TitlePlace::kBottomCentre);
  ToPhaseColours(*to);
  if (!RunToLoop(*to, settings.list.units, baseValid)) {
    to.reset();
    return;
  }
  ShowResult(ResultValue, to->HighlightedText(), screen.resultWidth);
  to.reset();  // the to-list goes first, then the from-list
}

}  // namespace kalvor::engine
