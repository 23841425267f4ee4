/*
 * Shows one material's density. A list of materials is opened and run, or its start item is taken,
 * and the chosen item is looked up with DensityOf. The shared material density window is then
 * filled with the name, headings, column heads, two rules and the five value texts. The layout is
 * given in screen positions, which WriteOnScreen turns into window positions. The window stays
 * until a key arrives and is then hidden, leaving that key pending.
 */
#include <string>

#include "core/charset.h"
#include "core/conversion_core.h"
#include "screens/colours.h"
#include "screens/program_services.h"
#include "screens/special_screens.h"
#include "screens/unit_list.h"
#include "ui/screen.h"

namespace kalvor::engine {

using namespace kalvor::literals;

namespace {

// The window's interior starts here on the screen; the layout is given in
// screen positions.
constexpr int kWindowTop = 6;
// The interior's first cell is (1,1) for WriteAt, so screen row 9 lands on window row 9 − 6 + 1 =
// 4, and screen column 8 on window column 3.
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

// The last line of the column heads: each unit under its column's words.
std::string UnitHeads() {
  // Column starts inside the 66-character line; each unit text overwrites as many blanks as it has
  // characters from its start.
  constexpr std::size_t kStarts[5] = {3, 16, 29, 41, 58};
  std::string line(66, ' ');
  for (std::size_t i = 0; i < kDensityUnits.size(); ++i) {
    line.replace(kStarts[i], kDensityUnits[i].size(), kDensityUnits[i]);
  }
  return line;
}

// Shows a material's density in its five units until a key is pressed; the
// key stays pending for whatever runs next.
void ShowMaterialDensity(Session& session, const ShownDensity& shown) {
  ui::Window& window = session.MaterialDensityWindow();
  window.Clear();
  const auto& texts = shown.texts;
  // clang-format off
  static const LayoutText kHeadings[] = {
      {9,  8, kDensityHeadingAttr, "      Weight per Unit Volume              Volume per Unit Weight  "},
      {11, 8, kDensityUnitAttr,    "   Grams      Kilograms      Pound                                "},
      {12, 8, kDensityUnitAttr,    "    per          per          per      Cubic metre      Cubic foot"},
      {13, 8, kDensityUnitAttr,    "   Cubic        Cubic        cubic         per              per   "},
      {14, 8, kDensityUnitAttr,    "Centimetre,     Metre,       foot,        tonne,            ton,  "},
  };
  // clang-format on
  window.WriteCentred("  " + std::string(shown.name) + "  ", 2, kMaterialNameAttr);
  for (const LayoutText& text : kHeadings) {
    WriteOnScreen(window, text.row, text.col, text.text, text.attr);
  }
  WriteOnScreen(window, 15, 8, UnitHeads(), kDensityUnitAttr);
  // A 35-character and a 27-character run of one byte, four blanks apart, written on the row
  // between the heading and the unit lines.
  const std::string blocks = std::string(35, '\xDC') + "    " + std::string(27, '\xDC');
  WriteOnScreen(window, 10, 8, blocks, kDensityHeadingAttr);
  const std::string rule = "  " + std::string(35, '\xC4') + "     " + std::string(26, '\xC4');
  WriteOnScreen(window, 16, 6, rule, kDensityHeadingAttr);
  // The screen column of each value; value i is written at kValueColumns[i] in
  // kDensityValueAttrs[i], so `texts` is indexed against these five-entry arrays.
  constexpr int kValueColumns[5] = {9, 23, 37, 50, 66};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    WriteOnScreen(window, 18, kValueColumns[i], texts[i], kDensityValueAttrs[i]);
  }
  window.Show();
  session.TheScreen().HideCursor();
  // The key that ends the wait is not read here; it stays for whatever runs next.
  session.TheScreen().WaitForInput();
  window.Hide();
}

}  // namespace

void RunMaterialDensityScreen(Session& session, const MaterialDensityScreenData& screen,
                              std::string_view classText, ScreenStart start) {
  // The item text function captures `materials` by value; items count from 1, so item 1 reads
  // materials[0].
  const auto materials = screen.materials;
  auto list =
      OpenUnitList(session, screen.list, static_cast<int>(materials.size()), [materials](int item) {
        return std::string(materials[static_cast<std::size_t>(item - 1)].name);
      });
  list->AddTitle("► APPROXIMATE ◄"_pc, ui::TitlePlace::kTopCentre);
  list->AddTitle(BottomTitle(classText), ui::TitlePlace::kBottomCentre);
  // A valid start item skips the list run; otherwise Esc in the list returns without showing
  // anything.
  if (!TakeStartItem(*list, start) && !RunUntilChosen(session, *list, ui::HelpTopic::kFromList)) {
    return;
  }
  // Nothing is shown when DensityOf gives no entry for the chosen item.
  if (const auto shown = DensityOf(screen, list->HighlightedItem())) {
    ShowMaterialDensity(session, *shown);
  }
}

}  // namespace kalvor::engine
