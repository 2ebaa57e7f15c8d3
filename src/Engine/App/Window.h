#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Render/DrawList.h"

namespace velmarsk {

class Application;
enum class Key;

/// A real window on the display: it turns the display's events into the application's input and shows each frame,
/// letterboxed to the screen's shape. One at a time, for as long as its application lives.
class GameWindow {
 public:
  /// Throws when there is no display.
  GameWindow(Application& application, const std::string& title);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  /// Hands every waiting event of the display to the application. False once the user has closed the window.
  bool HandleEvents();
  /// Draws the scene as it stands, unless the window is minimised.
  void Draw();
  /// Shows a frame already drawn, at the window's first size, as the first one: see RunInWindow.
  void Show(DrawList drawn);

  // Events put in the window's own queue, as the display sends them, so that they go the whole way from the window's
  // pixels to the input: for the scenario runner. The point is in screen units.
  void PostPointerMove(Vec2 point);
  void PostPointerButton(bool held);
  void PostWheel(Vec2 notches);
  void PostKey(Key key, bool held);
  void PostText(std::string_view text);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

/// Opens a window, and runs the application in it at the display's pace until the user closes it. Throws when there
/// is no display.
void RunInWindow(Application& application, const std::string& title);

}  // namespace velmarsk
