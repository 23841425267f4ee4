// The screen as an object: two screens in one process, each over its own
// scripted terminal, share no keys, regions, windows, cursor or colours; and
// a screen and its terminal may end in either order.
#include "ui/screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/fake_terminal.h"
#include "ui/window.h"

namespace kalvor::ui {
namespace {

constexpr ColourSet kColours{{0x1F, 0x07}, {0x1E, 0x07}, {0x1E, 0x07}, {0x70, 0x70}, {0x13, 0x07}};

// A window three rows high along the top of the screen, as wide as it.
Box TopStrip(int cols, int) {
  return Box{2, 2, cols - 1, 4};
}

TEST(Screen, TwoScreensShareNothing) {
  Screen first;
  Screen second;
  FakeTerminal firstTerminal(first, 80, 25);
  FakeTerminal secondTerminal(second, 60, 20, 40, 10);

  Window window(first, TopStrip(first.Cols(), first.Rows()), kColours);
  window.FollowScreen(TopStrip);
  window.WriteAt("first's", 1, 1, kColours.text);
  window.AddFrameLabel(" F1 ", Corner::kTopLeft, 2, 0, kColours.title, key::kF1);
  window.Show();
  first.SetBrightBackground(true);
  first.HideCursor();
  first.PushKey({key::kEsc});

  // The key, the label's click and the size change stay with the first.
  EXPECT_FALSE(second.InputPending());
  EXPECT_EQ(second.HotKeyAt(1, 4), key::kNone);
  EXPECT_EQ(first.HotKeyAt(1, 4), key::kF1);
  second.Resized(70, 22);
  EXPECT_EQ(window.Interior(), TopStrip(80, 25));
  first.Resized(90, 25);
  EXPECT_EQ(window.Interior(), TopStrip(90, 25));

  first.Refresh();
  second.Refresh();
  EXPECT_TRUE(firstTerminal.Shows("first's")) << firstTerminal.Dump();
  EXPECT_FALSE(secondTerminal.Shows("first's")) << secondTerminal.Dump();
  EXPECT_TRUE(firstTerminal.BrightBackground());
  EXPECT_TRUE(firstTerminal.CursorHidden());
  EXPECT_FALSE(secondTerminal.BrightBackground());
  EXPECT_FALSE(secondTerminal.CursorHidden());
  EXPECT_EQ(first.ReadKey().code, key::kEsc);
}

TEST(Screen, EndsBeforeOrAfterItsTerminal) {
  {
    Screen screen;
    {
      FakeTerminal terminal(screen);
      EXPECT_EQ(screen.Cols(), 80);
    }
    // The terminal is gone: the screen has none, and draws nowhere.
    EXPECT_EQ(screen.Cols(), 0);
    screen.Refresh();
    screen.Beep();
  }
  auto screen = std::make_unique<Screen>();
  FakeTerminal terminal(*screen);
  screen.reset();
  // A terminal outliving its screen resizes nothing when its script does.
  terminal.Resize(100, 30);
  EXPECT_THROW(terminal.NextKey(-1), FakeTerminal::ScriptEnded);
}

}  // namespace
}  // namespace kalvor::ui
