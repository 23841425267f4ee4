// A terminal for tests: keys, mouse clicks and resizes come from a script,
// and what the screen showed is read back from its grid as text and
// attributes. It is the terminal of the screen it is made for while both
// live.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "ui/terminal_side.h"

namespace kalvor::ui {

class FakeTerminal final : public TerminalSide {
 public:
  // Thrown when the program waits for a key and the script has none left.
  struct ScriptEnded {};

  // The terminal of `screen`, of `cols` x `rows`, on which the screen needs
  // at least `minCols` x `minRows`.
  explicit FakeTerminal(Screen& screen, int cols = 80, int rows = 25, int minCols = 80,
                        int minRows = 25);
  FakeTerminal(const FakeTerminal&) = delete;
  FakeTerminal& operator=(const FakeTerminal&) = delete;

  // The script, taken in order as the program asks for keys.
  FakeTerminal& Press(KeyCode code);
  // Each character of `text` as its key.
  FakeTerminal& Type(std::string_view text);
  // A click on a 1-based screen cell.
  FakeTerminal& Click(int row, int col, MouseButton button = MouseButton::kLeft);
  FakeTerminal& Resize(int cols, int rows);
  // Runs `look` on the screen as it is when the program next waits for a
  // key, before the keys that follow in the script.
  FakeTerminal& Look(std::function<void(const FakeTerminal&)> look);

  // What the screen showed when the program last waited for a key: rows and
  // columns 1-based, text in UTF-8.
  std::string Row(int row) const;
  std::string Text(int row, int col, int length) const;
  Attr AttrAt(int row, int col) const;
  bool Shows(std::string_view text) const;
  // Every row, for a failing test's message.
  std::string Dump() const;
  bool CursorHidden() const { return look_.cursorHidden; }
  bool BrightBackground() const { return look_.brightBackground; }
  // 1-based row and column of the cursor.
  std::pair<int, int> Cursor() const;
  int Beeps() const { return beeps_; }
  // What stands in the terminal instead of the windows while it is too small.
  const std::string& TooSmallNotice() const { return notice_; }
  // Lines written past the full screen.
  const std::string& Outside() const { return outside_; }
  // How many keys of the script are left.
  std::size_t KeysLeft() const { return script_.size(); }

  std::optional<KeyEvent> NextKey(int timeoutMs) override;
  void Present(const CellGrid& screen, const ScreenLook& look) override;
  void SetCursorLook(CursorLook) override {}
  void Beep() override { ++beeps_; }
  void WriteLineOutside(std::string_view line) override;

 private:
  struct Size {
    int cols;
    int rows;
  };
  using Check = std::function<void(const FakeTerminal&)>;
  using Step = std::variant<KeyEvent, Size, Check>;

  int minCols_;
  int minRows_;
  std::deque<Step> script_;
  CellGrid shown_;
  ScreenLook look_;
  int beeps_ = 0;
  std::string notice_;
  std::string outside_;
};

}  // namespace kalvor::ui
