// The terminal as the program sees it: one screen of text cells, a queue of
// keys, and the guarantee that the terminal is given back on every way out.
#pragma once

#include <deque>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "ui/attribute.h"
#include "ui/cell_grid.h"
#include "ui/compositor.h"
#include "ui/keys.h"

namespace kalvor::ui {

enum class StartResult {
  kStarted,
  kLeft,               // Alt-X while the terminal was too small
  kNoTerminal,         // standard input or output is not a terminal
  kUnknownTerminal,    // no terminal type, or none whose description can be read
  kCannotPlaceCursor,  // the terminal type cannot move the cursor about
  kNoMemory,           // too little memory to start
};

// How the text cursor shows: not at all, as usual, or more visible than usual
// where the terminal has such a cursor (a block or a blinking one).
enum class CursorLook { kHidden = 0, kNormal = 1, kVeryVisible = 2 };

class TerminalSide;
class Window;

// One screen of the program over the terminal attached to it (the real one
// or a scripted one): its layers, its queue of keys, the hot regions of its
// frames, the cursor's look, its windows and the meaning of attribute bit 7.
// Windows, lists, fields and notes are made on a screen and draw into its
// layers; two screens share nothing.
class Screen {
 public:
  Screen();
  // Leaves the terminal it is attached to, if any.
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // The terminal the screen uses from now on (nothing: none, the screen has
  // ended); it leaves the one it used before. The screen starts with nothing
  // pending and no hot regions.
  void Attach(TerminalSide* side);
  // The terminal's size changed (or is known for the first time): every
  // window that follows the screen takes its place for it, and all is drawn
  // again at the next refresh.
  void Resized(int cols, int rows);

  // The screen's size now: the terminal's, at most 500 columns and 200 rows.
  // Every window is placed within it; those that follow the screen move and
  // grow with it (see Window::FollowScreen).
  int Cols() const { return cols_; }
  int Rows() const { return rows_; }

  // Takes the next key: first those pushed with PushKey, then the terminal's.
  // Draws every pending change to the screen before waiting.
  KeyEvent ReadKey();
  // Whether a key or mouse button waits; it stays in the queue.
  bool InputPending();
  // Waits until a key or mouse button is pending, without taking it.
  void WaitForInput();
  // Puts a key behind every key already waiting.
  void PushKey(KeyEvent key);

  // Writes a line to standard output past the full screen, which is put back
  // whole afterwards: the line stays in the terminal's normal screen.
  void WriteLineOutside(std::string_view line);

  // A screen region (a label on a frame) that a left click outside the list in
  // use turns into a key; row and columns 1-based, inclusive. The owner takes
  // its regions away again.
  void AddHotRegion(const void* owner, int row, int firstCol, int lastCol, KeyCode key);
  void RemoveHotRegions(const void* owner);
  KeyCode HotKeyAt(int row, int col) const;

  // The layers the screen is made of: every window, field and note.
  Compositor& Layers() { return layers_; }

  // Sends every pending change of the screen to the terminal.
  void Refresh();
  void SetCursorLook(CursorLook look);
  CursorLook CurrentCursorLook() const { return cursor_; }
  void HideCursor() { SetCursorLook(CursorLook::kHidden); }
  void NormalCursor() { SetCursorLook(CursorLook::kNormal); }
  void Beep();

  // With bright backgrounds on, attribute bit 7 brightens the background;
  // off, it makes the text blink. Read when the screen is shown.
  void SetBrightBackground(bool on) { brightBackground_ = on; }
  bool BrightBackground() const { return brightBackground_; }

 private:
  struct HotRegion {
    const void* owner;
    int row;
    int firstCol;
    int lastCol;
    KeyCode key;
  };
  // The next key, the pushed ones first, waiting for the terminal's.
  KeyEvent NextKey();
  // After the size changed: every window that follows the screen takes its
  // new box, and what showed is drawn again, in the same order.
  void RefitWindows();

  friend class Window;  // its windows join and leave the screen
  void AddWindow(Window* window) { windows_.push_back(window); }
  void RemoveWindow(Window* window);

  TerminalSide* side_ = nullptr;
  int cols_ = 0;
  int rows_ = 0;
  std::deque<KeyEvent> pending_;
  std::vector<HotRegion> hotRegions_;
  CursorLook cursor_ = CursorLook::kNormal;
  bool brightBackground_ = false;
  // What the screen shows: the windows, fields and notes, and the grid they
  // make.
  Compositor layers_;
  CellGrid composed_;
  // Every window made on the screen, for RefitWindows.
  std::vector<Window*> windows_;
};

// Starts the real terminal in full-screen mode for `screen`. While the
// terminal is smaller than `minCols` x `minRows`, at start or later, it shows
// a message saying so and waits for a larger terminal (or Alt-X: kLeft).
// Anything but kStarted leaves the terminal as it was.
StartResult StartScreen(Screen& screen, int minCols, int minRows);
// Gives the terminal back exactly as it was found, and takes it from the
// screen it served. Safe to call at any time, more than once, and before
// StartScreen.
void EndScreen();

// Thrown out of ReadKey when SIGINT, SIGTERM or SIGHUP asks the program to
// end; the catcher gives the terminal back and ends with that signal.
struct TerminationSignal : std::exception {
  explicit TerminationSignal(int number) : signal(number) {}
  const char* what() const noexcept override { return "termination signal"; }
  int signal;
};

// Thrown out of ReadKey when the terminal is gone: reading it fails or finds
// its end, as when the other side of a pseudo-terminal closed without a
// hangup. The catcher gives back what can be given back and ends the program.
struct TerminalLost : std::runtime_error {
  TerminalLost() : std::runtime_error("the terminal is gone") {}
};

}  // namespace kalvor::ui
