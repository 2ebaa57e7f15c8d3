#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Base/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Routines.h"
#include "Engine/Tween/Ease.h"

namespace velmarsk {

class FadeGroup;
class GameObject;
class Timeline;
class Tintable;

/// A handle to a change over time. Making one starts it; once it has ended, its handles do nothing.
///
///     Tween::Move(card, slot, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Hand::Settle});
///     Tween::Sequence(this).Append(Tween::Scale(tip, 2, 0.3f)).Join(Tween::Fade(label, 0, 0.3f));
///
/// A tween reads its start value when it first begins, after any delay, and eases with OutQuad unless told otherwise.
/// Its target owns it, and so does a target component's object. It ends silently when any owner is destroyed, but goes
/// on while one is merely inactive.
class Tween {
 public:
  enum class Space { World, Local, Anchored };
  enum class Loop { Restart, YoYo };
  static constexpr int kEndless = -1;

  /// Sets the value at a share of the way.
  using Writer = std::function<void(float share)>;
  /// Reads the start value, and gives the writer for the way from there.
  using Starter = std::function<Writer(bool relative)>;

  Tween() = default;

  // Moves leave z alone.
  static Tween Move(Ref<GameObject> object, Vec2 to, float seconds, Space space = Space::World);
  static Tween MoveX(Ref<GameObject> object, float to, float seconds, Space space = Space::World);
  static Tween MoveY(Ref<GameObject> object, float to, float seconds, Space space = Space::World);
  static Tween Scale(Ref<GameObject> object, Vec3 to, float seconds);
  static Tween Scale(Ref<GameObject> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
  /// The local rotation, by plain numbers: from 0 to 720 is two turns.
  static Tween Rotate(Ref<GameObject> object, float toDegrees, float seconds);
  static Tween Resize(Ref<GameObject> object, Vec2 to, float seconds);
  static Tween Tint(Ref<Tintable> target, Color to, float seconds);
  static Tween Fade(Ref<Tintable> target, float toAlpha, float seconds);
  static Tween Fade(Ref<FadeGroup> group, float toAlpha, float seconds);
  /// Any float, vector or colour. `get` and `set` are only called while `owner` lives.
  template <std::invocable Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
  static Tween Value(Lifetime owner, Get get, Set set, std::type_identity_t<T> to, float seconds);
  /// A delayed call.
  static Tween After(float seconds, const Action& action);

  /// An empty timeline, linear unless told otherwise; its ease paces the whole. Fill it before it begins, with tweens
  /// that are already set up. They follow its clock from then on, and it carries on without those that get killed.
  static Tween Sequence(Lifetime owner);
  Tween Append(Tween part) const;
  /// Starts `part` together with the one appended last.
  Tween Join(Tween part) const;
  Tween Insert(float atSeconds, Tween part) const;
  Tween AppendWait(float seconds) const { return Append(After(seconds, nullptr)); }
  /// Runs on each forward pass.
  Tween AppendCall(const Action& action) const { return Append(After(0, action)); }

  Tween SetEase(Ease ease) const;
  /// Waits once, before the first pass.
  Tween SetDelay(float seconds) const;
  /// `passes` counts each direction: there and back is 2.
  Tween SetLoops(int passes, Loop loop = Loop::Restart) const;
  Tween SetId(std::string id) const;
  /// Takes the end value as a distance from the start value.
  Tween Relative() const;
  /// Ignores the time scale.
  Tween Unscaled() const;
  /// Stays after completing, so that it can be restarted. It costs nothing while it rests.
  Tween KeepForReuse() const;
  /// Adds an owner.
  Tween OwnedBy(Lifetime owner) const;
  /// Runs after the end value is set, and never for a killed tween. It may kill, restart or start any tween.
  Tween OnComplete(const Action& action) const;

  Tween Pause() const;
  Tween Play() const;
  /// Goes back to the start values that it first read, and plays.
  Tween Restart() const;
  /// Leaves the value where it is.
  void Kill() const;

  bool IsAlive() const;
  bool IsPlaying() const;
  /// Ends when the tween has completed or is gone: `co_await Tween::Fade(group, 0, 1).Finished();`
  Wait Finished() const;

  // These look through every tween there is, so keep the handle for anything done per enemy or per frame.
  static bool IsAnyPlaying(std::string_view id);
  static void KillAll(std::string_view id);
  static void KillAllOf(Lifetime owner);
  static void PauseAllOf(Lifetime owner);
  static void PlayAllOf(Lifetime owner);

 private:
  explicit Tween(Ref<Timeline> timeline) : _timeline(timeline) {}

  static Tween Start(Lifetime owner, float seconds, Starter starter);
  template <class Change>
  Tween With(Change change) const;

  Ref<Timeline> _timeline;
};

template <std::invocable Get, class Set, class T>
Tween Tween::Value(Lifetime owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  static_assert(!std::is_integral_v<T>, "tween a float, and round it in the setter");
  return Start(owner, seconds, [get, set, to](bool relative) -> Writer {
    const T from = get();
    const T end = relative ? from + to : to;
    return [set, from, end](float share) { set(share == 1 ? end : Lerp(from, end, share)); };
  });
}

}  // namespace velmarsk
