#include "ui/help_window.h"

#include <algorithm>

#include "core/charset.h"
#include "ui/modal_loop.h"
#include "ui/pick_list.h"
#include "ui/screen.h"
#include "ui/text_wrap.h"

namespace kalvor::ui {

using namespace kalvor::literals;

namespace {

constexpr std::size_t kTitleLength = 58;
constexpr Attr kKeyLabel{0x1A, 0x70};
constexpr Attr kKeyName{0x14, 0x70};
// One blank on each side of the text.
constexpr int kMargin = 1;

// "╣ PgUp/PgDn for more ╠", with what does not apply blanked.
std::string PageIndicator(bool first, bool last) {
  std::string text("╣ PgUp/PgDn for more ╠"_pc);
  if (first) text.replace(2, 4, "    ");
  if (last) text.replace(7, 4, "    ");
  if (first || last) text[6] = ' ';
  return text;
}

}  // namespace

HelpWindow::HelpWindow(Screen& screen, Box interior, const ColourSet& colours,
                       std::span<const HelpText> topics)
    : Window(screen, interior, colours), topics_(topics) {
  SetScrollBar(true);
  AddTitle("", TitlePlace::kTopCentre);
  AddTitle("", TitlePlace::kBottomRight);
  AddFrameLabel(" F1 ", Corner::kTopLeft, 2, 0, kKeyLabel);
  AddFrameLabel("Help Index ", Corner::kTopLeft, 6, 0, kKeyName);
  indexCommands_.BindKey(cmdExit, key::kAltX);
  indexCommands_.EnableMouse(true);
  if (!topics_.empty()) ShowHelpTopic(HelpTopic::kFirst);
}

void HelpWindow::ShowHelpTopic(HelpTopic topic) {
  if (topics_.empty()) return;
  topic_ = std::clamp(NumberOf(topic), 1, static_cast<int>(topics_.size()));
  const HelpText& help = topics_[static_cast<std::size_t>(topic_ - 1)];
  lines_ = WrapText(help.text, Interior().Width() - 2 * kMargin);
  top_ = 0;
  std::string title = " ";
  title.append(help.name.substr(0, kTitleLength));
  title.push_back(' ');
  ReplaceTitle(0, title);
  UpdateFrame();
  if (Visible()) DrawInterior();
}

int HelpWindow::LastTop() const {
  return std::max(0, static_cast<int>(lines_.size()) - Rows());
}

void HelpWindow::UpdateFrame() {
  const bool longer = static_cast<int>(lines_.size()) > Rows();
  ReplaceTitle(1, longer ? PageIndicator(top_ == 0, top_ >= LastTop()) : std::string());
  SetScrollPosition(top_, std::max(1, LastTop()));
}

void HelpWindow::ScrollTo(int top) {
  top = std::clamp(top, 0, LastTop());
  if (top == top_) return;
  top_ = top;
  UpdateFrame();
  DrawInterior();
}

void HelpWindow::DrawInterior() {
  const int width = Interior().Width();
  for (int row = 0; row < Rows(); ++row) {
    std::string line(static_cast<std::size_t>(width), ' ');
    const int index = top_ + row;
    if (index < static_cast<int>(lines_.size())) {
      line.replace(kMargin, lines_[static_cast<std::size_t>(index)].size(),
                   lines_[static_cast<std::size_t>(index)]);
      line.resize(static_cast<std::size_t>(width));
    }
    PutInterior(row, 0, line, Colours().text, width);
  }
}

Command HelpWindow::RunIndex() {
  const Box box = Interior();
  PickList index(
      TheScreen(), box, Colours(), box.Width(), static_cast<int>(topics_.size()),
      [this](int item) { return std::string(topics_[static_cast<std::size_t>(item - 1)].name); },
      indexCommands_);
  index.SetItemMargins(1, 0);
  index.SetTypeAhead(TypeAheadMode::kIncremental);
  index.SetScrollBar(true);
  index.SetInitialItem(topic_);
  index.AddTitle(" Help Index ", TitlePlace::kTopCentre);
  const Command command = RunModal(index, {});
  if (command == cmdSelect) ShowHelpTopic(TopicNumbered(index.HighlightedItem()));
  return command;
}

Command HelpWindow::Run() {
  Show();
  TheScreen().HideCursor();
  for (;;) {
    const KeyEvent event = TheScreen().ReadKey();
    if (event.code == key::kMouse) {
      switch (event.button) {
        case MouseButton::kRight:
          return cmdQuit;
        case MouseButton::kWheelUp:
          ScrollTo(top_ - 1);
          break;
        case MouseButton::kWheelDown:
          ScrollTo(top_ + 1);
          break;
        default: {
          ScrollBarClick bar{};
          if (OnScrollBar(event.row, event.col, bar)) {
            switch (bar.part) {
              case ScrollBarClick::kBackArrow:
                ScrollTo(top_ - Rows());
                break;
              case ScrollBarClick::kForwardArrow:
                ScrollTo(top_ + Rows());
                break;
              case ScrollBarClick::kTrack:
                ScrollTo(bar.Along(LastTop()));
                break;
            }
          }
        }
      }
      continue;
    }
    switch (event.code) {
      case key::kEsc:
        return cmdQuit;
      case key::kAltX:
        return cmdExit;
      case key::kF1:
        if (RunIndex() == cmdExit) return cmdExit;
        Show();
        TheScreen().HideCursor();
        break;
      case key::kUp:
        ScrollTo(top_ - 1);
        break;
      case key::kDown:
        ScrollTo(top_ + 1);
        break;
      case key::kPageUp:
        ScrollTo(top_ - Rows());
        break;
      case key::kPageDown:
        ScrollTo(top_ + Rows());
        break;
      case key::kHome:
        ScrollTo(0);
        break;
      case key::kEnd:
        ScrollTo(LastTop());
        break;
      default:
        break;
    }
  }
}

}  // namespace kalvor::ui
