/*
 * Runs a clip's clock and writes the curves' values at that time into the properties bound to the
 * set's channels. States asked for through the public methods start in Begin, which, while the
 * animator is not running, only notes the request for WhenEnabled to take up. Update then advances
 * the clock, poses, raises due events and at the end follows `next`. Poses and events can call
 * back into this class, so `_playing`, `_state` and `_time` are tested again after them.
 */
#include "Engine/Animation/Animator.h"

#include <span>

#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void Animator::Play(std::string_view state, float progress) {
  Begin(Named(state), progress);
}

void Animator::SetParameter(std::string_view name, int value) {
  if (const State* state = WaitingFor(name, value); state && state != &Current()) {
    Begin(*state, 0);
  }
}

void Animator::Trigger(std::string_view name) {
  if (const State* state = WaitingFor(name, 1)) {
    Begin(*state, 0);
  }
}

void Animator::WhenEnabled() {
  Begin(Current(), _startProgress);
}

void Animator::WhenDisabled() {
  // Forgetting the state makes the next enabling start the default one, unless another is asked
  // for in the meantime.
  _state = nullptr;
  _startProgress = 0;
  _playing = false;
  if (!Object().IsActiveInHierarchy()) {
    std::ranges::for_each(_properties, &AnimatedProperty::ReturnToRest);
  }
}

void Animator::Update() {
  const float step = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  if (!_playing || step <= 0) {
    return;
  }
  _time += step;
  Pose();
  // `_state` is null once a hook has disabled the animator, so `_playing` has to be tested first.
  if (_playing && _nextEvent < _state->events.size()) {
    RaiseDueEvents();
  }
  if (!_playing || _time < _state->length || _nextEvent < _state->events.size()) {
    return;
  }

  if (const State* next = _state->next) {
    // The overshoot carries over so that loops keep pace: at 0.53 of a 0.5 second clip, the next
    // one starts at 0.03. Its events up to there wait for a later Update.
    _time = std::min(_time - _state->length, next->length);
    _state = next;
    _nextEvent = 0;
    Pose();
  } else {
    _playing = false;  // From here on, other code is free to change what the clip drove.
  }
}

const AnimationSet& Animator::Animation() const {
  if (!_animation) {
    throw Error("the Animator of {} has no animation", Object().Path());
  }
  return *_animation;
}

const Animator::State& Animator::Named(std::string_view name) const {
  const State* state = Animation().FindState(name);
  return state ? *state : throw Error("'{}' has no state '{}'", Animation().Path(), name);
}

const Animator::State* Animator::WaitingFor(std::string_view parameter, int value) const {
  const std::vector<State>& states = Animation().States();
  if (std::ranges::count(states, parameter, &State::parameter) == 0) {
    throw Error("'{}' has no parameter '{}'", Animation().Path(), parameter);
  }
  const auto found = std::ranges::find_if(
      states, [&](const State& state) { return state.parameter == parameter && state.parameterValue == value; });
  return found == states.end() ? nullptr : &*found;
}

void Animator::Bind() {
  std::vector<AnimatedProperty> properties;
  for (const auto& [path, kind] : Animation().Channels()) {
    const Ref<GameObject> object = path.empty() ? Ref<GameObject>(Object()) : Object().Find(path);
    if (!object) {
      throw Error("'{}' animates '{}', which {} does not have", Animation().Path(), path, Object().Path());
    }
    properties.emplace_back(*object, kind);
  }
  // Stored only when complete: after a throw the list is still empty, so the next Begin binds
  // again.
  _properties = std::move(properties);
}

void Animator::Begin(const State& state, float progress) {
  if (IsRunning() && _properties.empty()) {
    Bind();
  }
  _state = &state;
  _startProgress = Clamp01(progress);
  if (!IsRunning()) {
    return;
  }

  _time = _startProgress * state.length;
  // An event exactly at the start time is still to come: at progress 0.5 of a 2 second clip, one
  // at 1 is raised and one at 0.9 is not.
  const auto firstDue = std::ranges::lower_bound(state.events, _time, {}, &AnimationSet::Event::time);
  _nextEvent = static_cast<size_t>(firstDue - state.events.begin());
  _playing = true;
  for (size_t channel = 0; channel < _properties.size(); ++channel) {
    if (std::ranges::count(state.tracks, channel, &AnimationSet::Track::channel) == 0) {
      _properties[channel].ReturnToRest();
    }
  }
  Pose();
}

void Animator::Pose() {
  // Switching an object on or off runs hooks, which may stop this animator or change its state.
  const State* const state = _state;
  if (_cursorsState != state) {
    _cursorsState = state;
    _cursors.assign(state->tracks.size(), {});
  }
  const std::span<const AnimationSet::Track> tracks = state->tracks;
  for (size_t i = 0; _playing && _state == state && i < tracks.size(); ++i) {
    const auto& [channel, curve] = tracks[i];
    _properties[channel].Pose(curve.At(_time, _cursors[i]));
  }
}

void Animator::RaiseDueEvents() {
  // A listener that starts a state sets the time back; that state's events wait for the next frame.
  const float now = _time;
  while (_playing && _time == now && _nextEvent < _state->events.size() && _state->events[_nextEvent].time <= now) {
    // The index moves on before the listener runs, so a state begun by the listener keeps the
    // index that Begin set.
    onEvent.Raise(_state->events[_nextEvent++].name);
  }
}

}  // namespace velmarsk
