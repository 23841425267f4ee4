/*
 * Builds the value entry, the messages and the result display from the session's shared value
 * window, result window and entry field. EnterValue writes the unit's name into the value window
 * and edits the last entered value as text. It stores the parsed number only when the edit ends
 * with a select. The message functions show text either in the result window or straight on the
 * screen, then wait for a key. ShowResult and ShowTemperature share one wait: an edit of an
 * invisible one-character field, whose exit command ends the program through Shutdown.
 */
#include "screens/conversion_ops.h"

#include <string>

#include "core/number_parse.h"
#include "screens/colours.h"
#include "screens/marks.h"
#include "screens/program_services.h"
#include "ui/screen.h"
#include "ui/screen_note.h"

namespace kalvor::engine {
namespace {

// Only characters that can make up a number pass the field's picture; ParseNumber still judges the
// whole text when the edit is ended.
constexpr std::string_view kNumberPicture = " +-.0123456789Ee";
constexpr std::size_t kNumberLength = 15;
constexpr ui::FieldPlace kNumberPlace{12, 33, 14};
// Every printable ASCII character, so the invisible wait field takes any such key as input.
constexpr std::string_view kAnyCharacter =
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

// Two blanks on each side of the text, so "kg" becomes "  kg  " before it is centred.
std::string Padded(std::string_view text) {
  std::string padded = "  ";
  padded.append(text);
  padded.append("  ");
  return padded;
}

}  // namespace

void EnterValue(Session& session, std::string_view unitText) {
  ui::EntryField& field = session.ValueField();
  field.SetHelpTopic(ui::HelpTopic::kValueField);
  ui::Window& window = session.ValueWindow();
  window.Clear();
  window.WriteCentred(Padded(StripMarks(unitText)), 4, kUnitNameAttr);
  window.Show();
  // The edit starts from the last value rather than from empty; `entered` keeps the session's
  // value until a typed text parses.
  std::string text = EditText(session.enteredValue, kNumberLength);
  long double entered = session.enteredValue;
  ui::Screen& screen = session.TheScreen();
  screen.NormalCursor();
  // The check gets the typed text; a text that does not parse beeps and returns false, refusing
  // it, while one that parses is kept in `entered`.
  const ui::Command command = field.Edit(text, kNumberPlace, kNumberLength, kNumberPicture,
                                         [&entered, &screen](const std::string& typed) {
                                           const auto value = ParseNumber(typed);
                                           if (!value) {
                                             screen.Beep();
                                             return false;
                                           }
                                           entered = *value;
                                           return true;
                                         });
  // Esc or any other ending leaves the session's value untouched, so the next entry offers the old
  // value again.
  if (command == ui::cmdSelect) session.enteredValue = entered;
  window.Hide();
}

void ShowDirectMessage(const Session& session, std::string_view text) {
  const ui::ScreenNote note(session.TheScreen(), text, 12, 16, kScreenMessageAttr);
  session.TheScreen().WaitForInput();
}

namespace {

// The result window with one line of message, cursor hidden.
ui::Window& ShowMessageLine(Session& session, std::string_view text) {
  ui::Window& window = session.ResultWindow();
  window.Clear();
  window.WriteCentred(text, 3, kMessageAttr);
  window.Show();
  session.TheScreen().HideCursor();
  return window;
}

}  // namespace

void ShowMessage(Session& session, std::string_view text) {
  ui::Window& window = ShowMessageLine(session, text);
  ui::Screen& screen = session.TheScreen();
  screen.WaitForInput();
  // An Esc is pushed only when input is pending after the wait, so the caller's next reads see
  // that key and an Esc.
  if (screen.InputPending()) screen.PushKey({ui::key::kEsc});
  screen.NormalCursor();
  window.Hide();
}

void ShowNotice(Session& session, std::string_view text) {
  // The text goes outside the windows first, then into the result window; the key that ended the
  // wait is read by TakeDismissingKey, where an exit key ends the program.
  session.TheScreen().WriteLineOutside(text);
  ui::Window& window = ShowMessageLine(session, text);
  session.TheScreen().WaitForInput();
  window.Hide();
  TakeDismissingKey(session);
}

void TakeDismissingKey(const Session& session) {
  // The key is looked up in the list command set, not the entry set, so it is judged as a list
  // would judge it.
  const ui::KeyEvent key = session.TheScreen().ReadKey();
  if (session.listCommands.Lookup(key.code) == ui::cmdExit) Shutdown();
}

namespace {

// The result window's wait: an edit of one invisible character; Alt-X ends
// the program.
void ShowInResultWindow(Session& session, std::string_view number, ui::Attr numberAttr,
                        std::string_view unitText) {
  ui::EntryField& field = session.ValueField();
  ui::Window& window = session.ResultWindow();
  window.Clear();
  window.WriteCentred(Padded(number), 2, numberAttr);
  window.WriteCentred(Padded(StripMarks(unitText)), 4, kUnitNameAttr);
  window.Show();
  ui::Screen& screen = session.TheScreen();
  screen.HideCursor();
  // The field's attributes are saved and put back around the wait, so the next value entry shows
  // its usual colours.
  const ui::EntryField::Attrs saved = field.GetAttrs();
  field.SetAttrs({kInvisibleAttr, kInvisibleAttr, kInvisibleAttr});
  std::string scratch;
  const ui::Command command = field.Edit(scratch, {15, 33, 1}, 1, kAnyCharacter, nullptr);
  field.SetAttrs(saved);
  screen.NormalCursor();
  window.Hide();
  // The window is already hidden when Shutdown throws, so no result stays drawn while the stack
  // unwinds.
  if (command == ui::cmdExit) Shutdown();
}

}  // namespace

void ShowResult(Session& session, const ShownResult& result) {
  // Only the result sets its help topic here; ShowTemperature leaves the one the value entry set.
  session.ValueField().SetHelpTopic(ui::HelpTopic::kResult);
  ShowInResultWindow(session, result.text, kResultAttr, result.unitText);
}

void ShowTemperature(Session& session, const ShownResult& result) {
  ShowInResultWindow(session, result.text, kUnitNameAttr, result.unitText);
}

}  // namespace kalvor::engine
