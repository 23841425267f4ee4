/*
 * Builds and tears down the windows and entry field that the screens share. Each window gets the
 * main colours, a see-through shadow and fixed top and bottom titles. BuildWindows must run before
 * any window accessor is used, and the destructor destroys everything again in reverse order of
 * building.
 */
#include "screens/session.h"

#include "core/charset.h"
#include "screens/colours.h"
#include "ui/screen.h"

namespace kalvor::engine {

using namespace kalvor::literals;

namespace {

std::unique_ptr<ui::Window> SharedWindow(ui::Screen& screen, const ui::ScreenRule& place,
                                         std::string_view top, std::string_view bottom) {
  // The window starts at the place the rule gives for the current size, then follows the screen
  // with the same rule.
  auto window =
      std::make_unique<ui::Window>(screen, place(screen.Cols(), screen.Rows()), kMainColours);
  window->FollowScreen(place);
  window->SetShadow(ui::Shadow::kSeeThrough);
  window->AddTitle(top, ui::TitlePlace::kTopCentre);
  window->AddTitle(bottom, ui::TitlePlace::kBottomCentre);
  return window;
}

}  // namespace

Session::Session(ui::Screen& screen) : screen_(&screen) {}

Session::~Session() {
  DestroyWindows();
}

bool Session::BuildWindows() {
  // As wide as the screen, whatever its size.
  const auto entry = [](int cols, int) { return ui::Box{6, 11, cols - 6, 15}; };
  const auto density = [](int cols, int) { return ui::Box{6, 6, cols - 5, 19}; };
  ui::Screen& screen = *screen_;
  value_ = SharedWindow(screen, entry, "► ENTER VALUE ◄"_pc, "► FOR CONVERSION ◄"_pc);
  result_ =
      SharedWindow(screen, entry, "► STANDARD CONVERSION ◄"_pc, "► MODERNIZED METRIC SYSTEM ◄"_pc);
  density_ = SharedWindow(screen, density, "► APPROXIMATE ◄"_pc, "► MATERIAL DENSITY ◄"_pc);
  const ui::Attr given = kUnitListColours.highlight;
  const ui::Attr editing = kUnitListColours.text;
  // A given value shows in the unit list highlight, text being edited in the unit list's text
  // attribute.
  field_ = std::make_unique<ui::EntryField>(screen, ui::EntryField::Attrs{given, editing, editing},
                                            entryCommands);
  // All four objects are built even when an earlier window fails; only the three windows' Ok
  // results are checked.
  return value_->Ok() && result_->Ok() && density_->Ok();
}

void Session::DestroyWindows() {
  // The field goes first, then the windows in reverse order of building.
  field_.reset();
  density_.reset();
  result_.reset();
  value_.reset();
}

}  // namespace kalvor::engine
