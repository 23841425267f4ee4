#include "engine/shared_windows.h"

#include <memory>

#include "engine/colours.h"
#include "ui/charset.h"
#include "ui/screen.h"

namespace kalvor::engine {

using namespace kalvor::literals;

namespace {

struct SharedWindows {
  std::unique_ptr<ui::Window> value;
  std::unique_ptr<ui::Window> result;
  std::unique_ptr<ui::Window> density;
  std::unique_ptr<ui::EntryField> field;
};

SharedWindows& Shared() {
  static SharedWindows windows;
  return windows;
}

std::unique_ptr<ui::Window> SharedWindow(const ui::ScreenRule& place, std::string_view top,
                                         std::string_view bottom) {
  auto window =
      std::make_unique<ui::Window>(place(ui::ScreenCols(), ui::ScreenRows()), kMainColours);
  window->FollowScreen(place);
  window->SetShadow(ui::Shadow::kSeeThrough);
  window->AddTitle(top, ui::TitlePlace::kTopCentre);
  window->AddTitle(bottom, ui::TitlePlace::kBottomCentre);
  return window;
}

}  // namespace

ui::CommandSet& ListCommands() {
  static ui::CommandSet commands;
  return commands;
}

ui::CommandSet& EntryCommands() {
  static ui::CommandSet commands;
  return commands;
}

bool BuildSharedWindows() {
  auto& shared = Shared();
  // As wide as the screen, whatever its size.
  const auto entry = [](int cols, int) { return ui::Box{6, 11, cols - 6, 15}; };
  const auto density = [](int cols, int) { return ui::Box{6, 6, cols - 5, 19}; };
  shared.value = SharedWindow(entry, "► ENTER VALUE ◄"_pc, "► FOR CONVERSION ◄"_pc);
  shared.result =
      SharedWindow(entry, "► STANDARD CONVERSION ◄"_pc, "► MODERNIZED METRIC SYSTEM ◄"_pc);
  shared.density = SharedWindow(density, "► APPROXIMATE ◄"_pc, "► MATERIAL DENSITY ◄"_pc);
  const ui::Attr given = kUnitListColours.highlight;
  const ui::Attr editing = kUnitListColours.text;
  shared.field = std::make_unique<ui::EntryField>(ui::EntryField::Attrs{given, editing, editing},
                                                  EntryCommands());
  return shared.value->Ok() && shared.result->Ok() && shared.density->Ok();
}

void DestroySharedWindows() {
  auto& shared = Shared();
  shared.field.reset();
  shared.density.reset();
  shared.result.reset();
  shared.value.reset();
}

ui::Window& ValueWindow() {
  return *Shared().value;
}
ui::Window& ResultWindow() {
  return *Shared().result;
}
ui::Window& MaterialDensityWindow() {
  return *Shared().density;
}
ui::EntryField& ValueField() {
  return *Shared().field;
}

}  // namespace kalvor::engine
