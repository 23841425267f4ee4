#include <string>

#include "engine/conversion_core.h"
#include "engine/program_services.h"
#include "engine/shared_windows.h"
#include "engine/special_screens.h"
#include "engine/unit_list.h"
#include "ui/charset.h"
#include "ui/screen.h"

namespace kalvor::engine {

using namespace kalvor::literals;

namespace {

// The window's interior starts here on the screen; the layout is given in
// screen positions.
constexpr int kWindowTop = 6;
constexpr int kWindowLeft = 6;

struct LayoutText {
  int row;
  int col;
  ui::Attr attr;
  std::string_view text;
};

void WriteOnScreen(ui::Window& window, int row, int col, std::string_view text, ui::Attr attr) {
  window.WriteAt(text, row - kWindowTop + 1, col - kWindowLeft + 1, attr);
}

// Shows a material's density in its five units until a key is pressed; the
// key stays pending for whatever runs next.
void ShowMaterialDensity(const ShownDensity& shown) {
  ui::Window& window = MaterialDensityWindow();
  window.Clear();
  const auto& texts = shown.texts;
  // clang-format off
  static const LayoutText kHeadings[] = {
      {9,  8, {0x70, 0x70}, "      Weight per Unit Volume              Volume per Unit Weight  "},
      {11, 8, {0x71, 0x70}, "   Grams      Kilograms      Pound                                "},
      {12, 8, {0x71, 0x70}, "    per          per          per      Cubic metre      Cubic foot"},
      {13, 8, {0x71, 0x70}, "   Cubic        Cubic        cubic         per              per   "},
      {14, 8, {0x71, 0x70}, "Centimetre,     Metre,       foot,        tonne,            ton,  "},
      {15, 8, {0x71, 0x70}, "   g/cm³        Kg/m³        lb/ft³      m³/tonne         ft³/ton "_pc},
  };
  // clang-format on
  window.WriteCentred("  " + std::string(shown.name) + "  ", 2, {0xE0, 0x70});
  for (const LayoutText& text : kHeadings) {
    WriteOnScreen(window, text.row, text.col, text.text, text.attr);
  }
  const std::string blocks = std::string(35, '\xDC') + "    " + std::string(27, '\xDC');
  WriteOnScreen(window, 10, 8, blocks, {0x70, 0x70});
  const std::string rule = "  " + std::string(35, '\xC4') + "     " + std::string(26, '\xC4');
  WriteOnScreen(window, 16, 6, rule, {0x70, 0x70});
  constexpr struct {
    int col;
    ui::Attr attr;
  } kValues[5] = {{9, {0x7A, 0x70}},
                  {23, {0x7B, 0x70}},
                  {37, {0x7C, 0x70}},
                  {50, {0x74, 0x70}},
                  {66, {0x7E, 0x70}}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    WriteOnScreen(window, 18, kValues[i].col, texts[i], kValues[i].attr);
  }
  window.Show();
  ui::HideCursor();
  ui::WaitForInput();
  window.Hide();
}

}  // namespace

void RunMaterialDensityScreen(const MaterialDensityScreenData& screen, std::string_view classText,
                              ScreenStart start) {
  const auto materials = screen.materials;
  auto list = OpenUnitList(screen.list, static_cast<int>(materials.size()), [materials](int item) {
    return std::string(materials[static_cast<std::size_t>(item - 1)].name);
  });
  list->AddTitle("► APPROXIMATE ◄"_pc, ui::TitlePlace::kTopCentre);
  list->AddTitle(BottomTitle(classText), ui::TitlePlace::kBottomCentre);
  if (!TakeStartItem(*list, start) && !RunUntilChosen(*list, ui::HelpTopic::kFromList)) return;
  if (const auto shown = DensityOf(screen, list->HighlightedItem())) ShowMaterialDensity(*shown);
}

}  // namespace kalvor::engine
