#include "ui/filter_list.h"

#include <algorithm>
#include <utility>

#include "ui/field_window.h"
#include "ui/screen.h"

namespace kalvor::ui {
namespace {

// The list's frame is blank: a margin round the items that carries the
// scroll bar.
constexpr FrameChars kBlankFrame = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// The line takes every printable character, and the signs of units' names
// outside ASCII: ¹ ² ³ ⁻ µ Ω ° ∙ ·.
constexpr std::string_view kPrintable =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~"
    "\x80\x82\x83\x8C\xE6\xEA\xF8\xF9\xFA";
static_assert(kPrintable.size() == 0x7F - 0x20 + 9);

Box ListRoom(const Box& interior) {
  return {interior.x1 + 1, interior.y1 + 3, interior.x2 - 1, interior.y2 - 1};
}

}  // namespace

FilterList::FilterList(Screen& screen, Box interior, const ColourSet& colours,
                       const ColourSet& listColours, std::size_t maxLength,
                       PickList::ItemText itemText, Refilter refilter, const CommandSet& commands)
    : frame_(screen, interior, colours),
      maxLength_(maxLength),
      editor_("", maxLength, kPrintable),
      refilter_(std::move(refilter)),
      lineAttr_(colours.highlight) {
  count_ = std::max(0, refilter_(editor_.Text()));
  list_ =
      std::make_unique<PickList>(screen, ListRoom(interior), listColours,
                                 ListRoom(interior).Width(), count_, std::move(itemText), commands);
  list_->SetFrameChars(kBlankFrame);
  list_->SetItemMargins(1, 0);
  list_->SetScrollBar(true);
}

void FilterList::FollowScreen(const ScreenRule& rule) {
  frame_.FollowScreen(rule);
  list_->FollowScreen([rule](int cols, int rows) { return ListRoom(rule(cols, rows)); });
}

FilterList::~FilterList() {
  Hide();
}

void FilterList::Hide() {
  list_->Hide();
  frame_.Hide();
}

void FilterList::ShowMatches() {
  const Box& box = frame_.Interior();
  frame_.WriteAt(std::string(static_cast<std::size_t>(box.Width()), ' '), 4, 1,
                 frame_.Colours().text);
  if (count_ > 0) {
    list_->Show();
    return;
  }
  list_->Hide();
  // The no-match text, a line a row, over what the list left.
  const std::string blank(static_cast<std::size_t>(std::max(0, box.Width() - 2)), ' ');
  for (int row = 4; row <= box.Height(); ++row)
    frame_.WriteAt(blank, row, 2, frame_.Colours().text);
  std::string_view lines = noMatch_;
  for (int row = 4; row <= box.Height() && !lines.empty(); ++row) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    frame_.WriteAt(lines.substr(0, end), row, 3, frame_.Colours().text);
    lines.remove_prefix(std::min(lines.size(), end + 1));
  }
}

void FilterList::Follow() {
  count_ = std::max(0, refilter_(editor_.Text()));
  // Hidden, the list draws nothing as it changes; it is drawn once, shown.
  list_->Hide();
  list_->SetItemCount(count_);
  list_->SetInitialItem(1);
  ShowMatches();
}

bool FilterList::Edit(const KeyEvent& event) {
  switch (event.code) {
    case key::kLeft:
    case key::kRight:
    case key::kBackspace:
    case key::kDelete:
    case key::kNonAscii:
      break;
    default:
      // Home and End, like every other key that is not a character, belong
      // to the list.
      if (!IsPrintable(event.code) && !IsProgramChar(event.code)) return false;
  }
  const std::string before = editor_.Text();
  if (editor_.Apply(event.code) != LineEditor::Outcome::kEdited) frame_.TheScreen().Beep();
  if (editor_.Text() != before) Follow();
  return true;
}

Command FilterList::Run() {
  frame_.Show();
  ShowMatches();
  const Box& box = frame_.Interior();
  const auto width =
      std::min(maxLength_ + 1, static_cast<std::size_t>(std::max(1, box.Width() - 2)));
  Screen& screen = frame_.TheScreen();
  detail::FieldWindow field(screen, box.y1, box.x1 + 1, static_cast<int>(width));
  screen.NormalCursor();
  for (;;) {
    // Kept in the window as well, for when the field is gone (help over it).
    const std::string& line = editor_.Text();
    frame_.WriteAt(line + std::string(width - std::min(width, line.size()), ' '), 1, 2, lineAttr_);
    field.Draw(line, editor_.Cursor(), lineAttr_, lineAttr_);
    const KeyEvent event = screen.ReadKey();
    if (Edit(event)) continue;
    if (const Command command = list_->Take(event); command != cmdNone) return command;
  }
}

}  // namespace kalvor::ui
