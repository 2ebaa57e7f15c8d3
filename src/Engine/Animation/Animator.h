#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationSet.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace velmarsk {

/// Plays the keyframe clips of an AnimationSet on its object and those below: `<Animator animation="Anim/Tip"/>`.
///
/// Each time it is enabled it starts its default state, or the one asked for while it was off, and shows the first pose
/// at once. Disabling it freezes the pose; deactivating its object puts everything back to rest. Clone an animated
/// object only while it is inactive, or the copy takes the pose of the moment for its rest.
class Animator : public Component {
 public:
  /// Starts a state at `progress` (0 to 1) of its clip, without the events before that. What the state does not drive
  /// goes back to rest, whereas a state reached through "next" keeps it. Throws for an unknown name.
  void Play(std::string_view state, float progress = 0);
  /// Starts the current state again.
  void Replay(float progress = 0) { Begin(Current(), progress); }
  /// Goes back to the start of the default state.
  void Rewind() { Begin(Animation().States().front(), 0); }

  /// Plays the state that waits for this value, if there is one and it is not the current one. A flag is 0 or 1.
  /// Throws when no state knows the parameter.
  void SetParameter(std::string_view name, int value);
  /// Plays the state that waits for `name`, even if it is the current one.
  void Trigger(std::string_view name);

  bool HasState(std::string_view state) const { return Animation().FindState(state) != nullptr; }
  const std::string& StateName() const { return Current().name; }
  /// In seconds at speed 1.
  float ClipLength() const { return Current().length; }
  float ClipLength(std::string_view state) const { return Named(state).length; }

  /// 0 holds the pose.
  float speed = 1;
  bool unscaledTime = false;
  /// Raised with the event's name. A method bound in a template is called for every event.
  Signal<std::string_view> onEvent;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  using State = AnimationSet::State;

  void Update() override;

  const AnimationSet& Animation() const;
  const State& Current() const { return _state ? *_state : Animation().States().front(); }
  const State& Named(std::string_view name) const;
  const State* WaitingFor(std::string_view parameter, int value) const;

  void Bind();
  void Begin(const State& state, float progress);
  void Pose();
  void RaiseDueEvents();

  AssetPtr<AnimationSet> _animation;
  /// One for each channel of the set.
  std::vector<AnimatedProperty> _properties;
  /// One for each track of the state that they were last read for.
  std::vector<Curve<AnimatedProperty::Value>::Cursor> _cursors;
  const State* _cursorsState = nullptr;
  /// Null stands for the default state.
  const State* _state = nullptr;
  float _startProgress = 0;
  float _time = 0;
  size_t _nextEvent = 0;
  bool _playing = false;

  TEMPLATE_FIELDS(Animator, Component, _animation, speed, unscaledTime, onEvent)
};

}  // namespace velmarsk
