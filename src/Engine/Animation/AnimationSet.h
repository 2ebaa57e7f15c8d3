#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/Curve.h"
#include "Engine/Assets/Asset.h"

namespace velmarsk {

/// The states that an Animator can play, each with its clip. The first is the default.
///
///     <Animation>
///       <State name="Show" next="Idle">
///         <Track alpha="0: 0, 0.2: 1" scale="0: 0.5, 0.3 out-back: 1"/>
///         <Track path="Top/Star" pos="0: 0 -40, 0.3: 0 0" active="0: false, 0.1: true"/>
///         <Event at="0.3" name="Landed"/>
///       </State>
///       <State name="Idle" loop="true"><Track path="Rays" rotation="0: 0, 4: 360"/></State>
///       <State name="Alarm" when="mood=2" length="1"><Track color="0: #fff, 0.2: #f00"/></State>
///     </Animation>
///
/// A clip lasts until its last key or event unless it is given a length. "when" names the parameter and value that
/// lead to the state from any other; without a value it is 1, as for a flag or a trigger.
///
/// "alpha" goes to the object's FadeGroup if it has one, else to its Tintable. A colour has an alpha of its own, so do
/// not give one Tintable both tracks in a state.
class AnimationSet : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions = {".anim"};

  /// A property that one or more states drive.
  struct Channel {
    /// Below the animator's object; empty for that object itself.
    std::string path;
    AnimatedProperty::Kind kind;

    bool operator==(const Channel&) const = default;
  };

  struct Track {
    size_t channel;
    Curve<AnimatedProperty::Value> curve;
  };

  struct Event {
    float time;
    std::string name;
  };

  struct State {
    std::string name;
    float length = 0;
    /// Itself when it loops; null when it stops at its end.
    const State* next = nullptr;
    std::string parameter;
    int parameterValue = 1;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
  };

  explicit AnimationSet(const AssetFile& file);

  const std::vector<Channel>& Channels() const { return _channels; }
  const std::vector<State>& States() const { return _states; }
  /// Null for an unknown name.
  const State* FindState(std::string_view name) const;

 private:
  std::vector<Channel> _channels;
  std::vector<State> _states;
};

}  // namespace velmarsk
