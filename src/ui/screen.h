// The terminal as the program sees it: one screen of text cells, a queue of
// keys, and the guarantee that the terminal is given back on every way out.
#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include "ui/attribute.h"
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

// Starts the screen in full-screen mode. While the terminal is smaller than
// `minCols` x `minRows`, at start or later, it shows a message saying so and
// waits for a larger terminal (or Alt-X: kLeft). Anything but kStarted leaves the terminal as it
// was.
StartResult StartScreen(int minCols, int minRows);
// Gives the terminal back exactly as it was found. Safe to call at any time,
// more than once, and before StartScreen.
void EndScreen();

// The screen's size now: the terminal's, at most 500 columns and 200 rows.
// Every window is placed within it; those that follow the screen move and
// grow with it (see Window::FollowScreen).
int ScreenCols();
int ScreenRows();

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
KeyCode HotKeyAt(int row, int col);

// The layers the screen is made of: every window, field and note.
Compositor& ScreenLayers();

// Sends every pending change of the screen to the terminal.
void Refresh();
// How the text cursor shows: not at all, as usual, or more visible than usual
// where the terminal has such a cursor (a block or a blinking one).
enum class CursorLook { kHidden = 0, kNormal = 1, kVeryVisible = 2 };
void SetCursorLook(CursorLook look);
CursorLook CurrentCursorLook();
void HideCursor();
void NormalCursor();
void Beep();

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
