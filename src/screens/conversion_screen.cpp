#include "screens/conversion_screen.h"

#include <memory>
#include <optional>
#include <string>

#include "core/conversion_core.h"
#include "screens/conversion_ops.h"
#include "screens/special_screens.h"
#include "screens/unit_list.h"
#include "ui/pick_list.h"

namespace kalvor::engine {
namespace {

std::unique_ptr<ui::PickList> OpenUnitList(Session& session, const UnitListSettings& settings) {
  return engine::OpenUnitList(session, settings.geometry, static_cast<int>(settings.units.size()),
                              [units = settings.units](int item) {
                                return ItemText(units[static_cast<std::size_t>(item - 1)]);
                              });
}

// Runs a to-list until a unit is chosen or the user leaves; then converts the
// base value into the chosen unit. A result to show, or nothing: the user
// left, the step was refused (its message shown), or the step to the base
// unit was refused before (`base` not accepted), when a chosen unit converts
// nothing.
std::optional<ShownResult> RunToLoop(const Session& session, ui::PickList& list, const Route& route,
                                     const StepResult& base) {
  if (!RunUntilChosen(session, list, ui::HelpTopic::kToList) ||
      base.outcome != StepOutcome::kAccepted) {
    return std::nullopt;
  }
  const int item = list.HighlightedItem();
  const StepResult result = FromBase(route, item, base.value);
  if (result.outcome != StepOutcome::kAccepted) {
    ShowDirectMessage(session, RefusalMessage(result.outcome, StepSide::kFromBase));
    TakeDismissingKey(session);
    return std::nullopt;
  }
  return ShowAs(route, item, result.value, session.notation);
}

}  // namespace

void RunConversionScreen(Session& session, const ScreenDescription& screen,
                         std::string_view classText, ScreenStart start) {
  auto from = OpenUnitList(session, screen.from);
  from->AddTitle(FromTitleText(screen.fromTitle), ui::TitlePlace::kTopCentre);
  from->AddTitle(BottomTitle(classText), ui::TitlePlace::kBottomCentre);

  if (!ChooseFromUnitAndValue(session, *from, start)) return;
  const std::optional<Route> route = RouteOf(screen, from->HighlightedItem());
  if (!route) return;
  // The step to the base unit is taken, and a refusal said, before the
  // to-phase; a product's refusal shows in the result window, a quotient's
  // on the screen.
  const StepResult base = ToBase(*route, session.enteredValue);
  if (base.outcome != StepOutcome::kAccepted) {
    const std::string_view message = RefusalMessage(base.outcome, StepSide::kToBase);
    if (route->fromStep == FromStep::kDivide) {
      ShowDirectMessage(session, message);
    } else {
      ShowMessage(session, message);
    }
  }
  if (route->next == NextStep::kDirect) {
    if (base.outcome != StepOutcome::kAccepted) {
      TakeDismissingKey(session);
      return;
    }
    ShowResult(session, ShowAs(*route, 0, base.value, session.notation));
    return;
  }
  if (route->next == NextStep::kSameWindow) {
    TurnIntoToList(*from, screen.sameWindowTitle);
    const int offered = static_cast<int>(route->offered.size());
    if (offered != from->ItemCount()) from->SetItemCount(offered);
    if (const auto result = RunToLoop(session, *from, *route, base)) ShowResult(session, *result);
    return;
  }
  const ToListSettings& settings = screen.toLists[static_cast<std::size_t>(route->toList - 1)];
  auto to = OpenUnitList(session, settings.list);
  to->AddTitle(ToTitleText(settings.title), ui::TitlePlace::kTopCentre);
  to->AddTitle(BottomTitle(classText, settings.bottomClose), ui::TitlePlace::kBottomCentre);
  ToPhaseColours(*to);
  if (const auto result = RunToLoop(session, *to, *route, base)) ShowResult(session, *result);
  to.reset();  // the to-list goes first, then the from-list
}

void RunClassScreen(Session& session, const ScreenReference& screen, std::string_view classText,
                    ScreenStart start) {
  struct Run {
    Session& session;
    std::string_view classText;
    ScreenStart start;
    void operator()(const ScreenDescription* s) const {
      RunConversionScreen(session, *s, classText, start);
    }
    void operator()(const TemperatureScreenData* s) const {
      RunTemperatureScreen(session, *s, classText, start);
    }
    void operator()(const MaterialDensityScreenData* s) const {
      RunMaterialDensityScreen(session, *s, classText, start);
    }
  };
  std::visit(Run{session, classText, start}, screen);
}

}  // namespace kalvor::engine
