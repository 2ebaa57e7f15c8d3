/*
 * Collects input events as they come and turns them into a state that changes only in BeginFrame.
 * The Send functions queue closures without touching that state. BeginFrame first keeps the
 * pointer's position and the buttons as the values before, clears the wheel and the text, then
 * runs closures from the front until one returns false. That one and those behind it stay queued
 * for the next frame, so events keep their order. The queries compare the state with the values
 * before.
 */
#include "Engine/Input/Input.h"

#include <bitset>
#include <deque>
#include <functional>

#include <boost/mp11/list.hpp>

#include "Engine/Base/Registry.h"

namespace velmarsk {
namespace {

constexpr size_t kKeyCount = boost::mp11::mp_size<boost::describe::describe_enumerators<Key>>::value;
/// The pointer's button is kept as one more key.
constexpr size_t kPointerButton = kKeyCount;

struct InputState {
  using Buttons = std::bitset<kKeyCount + 1>;

  bool HasChanged(size_t button) const { return held[button] != heldBefore[button]; }

  /// Each applies an event, or returns false if it has to wait for the next frame.
  std::deque<std::function<bool(InputState&)>> queue;
  Vec2 position{-1};
  Vec2 positionBefore{-1};
  Buttons held;
  Buttons heldBefore;
  Vec2 wheel;
  std::string typed;
};

InputState& State() {
  return Registry::Get<InputState>();
}

bool Became(size_t button, bool held) {
  return State().HasChanged(button) && State().held[button] == held;
}

void SendButton(size_t button, bool held) {
  State().queue.emplace_back([=](InputState& state) {
    // A button changes at most once a frame. When a press and its release are queued together, the
    // press sets the bit, and the release finds it changed and waits; the next BeginFrame evens
    // out held and heldBefore, and the release goes through. An event that repeats the current
    // state passes at once.
    if (state.HasChanged(button) && state.held[button] != held) {
      return false;
    }
    state.held[button] = held;
    return true;
  });
}

}  // namespace

Vec2 Input::PointerPosition() {
  return State().position;
}

Vec2 Input::PointerDelta() {
  return State().position - State().positionBefore;
}

bool Input::IsPointerHeld() {
  return State().held[kPointerButton];
}

bool Input::WasPointerPressed() {
  return Became(kPointerButton, true);
}

bool Input::WasPointerReleased() {
  return Became(kPointerButton, false);
}

Vec2 Input::Wheel() {
  return State().wheel;
}

bool Input::IsHeld(Key key) {
  return State().held[static_cast<size_t>(key)];
}

bool Input::WasPressed(Key key) {
  return Became(static_cast<size_t>(key), true);
}

bool Input::WasReleased(Key key) {
  return Became(static_cast<size_t>(key), false);
}

const std::string& Input::TypedText() {
  return State().typed;
}

void Input::SendPointerMove(Vec2 position) {
  State().queue.emplace_back([=](InputState& state) {
    // A move behind a press or release waits too, so that the position in that frame is still the
    // one where the button changed.
    if (state.HasChanged(kPointerButton)) {
      return false;
    }
    state.position = position;
    return true;
  });
}

void Input::SendPointerButton(bool held) {
  SendButton(kPointerButton, held);
}

void Input::SendWheel(Vec2 notches) {
  State().queue.emplace_back([=](InputState& state) {
    state.wheel += notches;
    return true;
  });
}

void Input::SendKey(Key key, bool held) {
  SendButton(static_cast<size_t>(key), held);
  if (held && (key == Key::Backspace || key == Key::Return)) {
    SendText(key == Key::Backspace ? "\b" : "\n");
  }
}

void Input::SendText(std::string_view text) {
  State().queue.emplace_back([text = std::string(text)](InputState& state) {
    state.typed += text;
    return true;
  });
}

void Input::BeginFrame() {
  InputState& state = State();
  state.positionBefore = state.position;
  state.heldBefore = state.held;
  state.wheel = {};
  state.typed.clear();
  while (!state.queue.empty() && state.queue.front()(state)) {
    state.queue.pop_front();
  }
}

}  // namespace velmarsk
