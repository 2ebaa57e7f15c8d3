#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Engine/Base/Math.h"

namespace velmarsk {

/// Keys by their place on a US keyboard.
BOOST_DEFINE_ENUM_CLASS(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Left, Right,
                        Up, Down, Space, Tab, Return, Escape, Backspace)

/// The state of the pointer (the mouse, or the first touch) and the keyboard. It holds still for a whole frame.
namespace Input {

/// In screen units.
Vec2 PointerPosition();
/// How far the pointer has moved since the last frame.
Vec2 PointerDelta();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// In notches; positive y is away from the user.
Vec2 Wheel();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// What was typed since the last frame, as UTF-8. Backspace is '\b' and Return '\n'.
const std::string& TypedText();

// For the window and the scenario runner. Events are queued and spread over frames where needed, so that even a tap
// shorter than a frame is seen as a press and then a release, each at its own place.
void SendPointerMove(Vec2 position);
void SendPointerButton(bool held);
void SendWheel(Vec2 notches);
void SendKey(Key key, bool held);
void SendText(std::string_view text);

// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace velmarsk
