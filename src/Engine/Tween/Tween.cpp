/*
 * Builds tweens and steers them through light handles. The factories wrap a getter and a setter
 * with Value, which hands a starter to Start; that puts a new Timeline into the TweenRunner and
 * returns a handle to it. The chained setters pass through With, which changes the timeline only
 * while it is alive. The calls by id or owner ask the runner for the matching timelines instead.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Render/Tintable.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/FadeGroup.h"

namespace velmarsk {
namespace {

Vec2 PositionIn(Tween::Space space, const GameObject& object) {
  if (space == Tween::Space::Anchored) {
    return object.GetRect().AnchoredPosition();
  }
  return space == Tween::Space::World ? object.Position() : object.LocalPosition();
}

void PlaceIn(Tween::Space space, GameObject& object, Vec2 position) {
  if (space == Tween::Space::Anchored) {
    object.GetRect().SetAnchoredPosition(position);
  } else if (space == Tween::Space::World) {
    object.SetPosition(position);
  } else {
    object.SetLocalPosition(position);
  }
}

Tween MoveAlong(int axis, Ref<GameObject> object, float to, float seconds, Tween::Space space) {
  const auto get = [=] { return PositionIn(space, *object)[axis]; };
  const auto set = [=](float value) {
    // The position is read afresh for each write, so the other axis keeps whatever else moves it,
    // and a MoveX and a MoveY can run on one object together.
    Vec2 position = PositionIn(space, *object);
    position[axis] = value;
    PlaceIn(space, *object, position);
  };
  return Tween::Value(object, get, set, to, seconds);
}

// Gives the object as a second owner, so that the tween also ends with it. A target that is no
// component gets kForever, which leaves the tween's life to its first owner.
Lifetime ObjectOf(Ref<Component> component) {
  return component ? Lifetime(&component->Object()) : kForever;
}

}  // namespace

Tween Tween::Move(Ref<GameObject> object, Vec2 to, float seconds, Space space) {
  const auto get = [=] { return PositionIn(space, *object); };
  const auto set = [=](Vec2 position) { PlaceIn(space, *object, position); };
  return Value(object, get, set, to, seconds);
}

Tween Tween::MoveX(Ref<GameObject> object, float to, float seconds, Space space) {
  return MoveAlong(0, object, to, seconds, space);
}

Tween Tween::MoveY(Ref<GameObject> object, float to, float seconds, Space space) {
  return MoveAlong(1, object, to, seconds, space);
}

Tween Tween::Scale(Ref<GameObject> object, Vec3 to, float seconds) {
  const auto get = [=] { return object->LocalScale(); };
  const auto set = [=](Vec3 scale) { object->SetLocalScale(scale); };
  return Value(object, get, set, to, seconds);
}

Tween Tween::Rotate(Ref<GameObject> object, float toDegrees, float seconds) {
  const auto get = [=] { return object->LocalRotation(); };
  const auto set = [=](float degrees) { object->SetLocalRotation(degrees); };
  return Value(object, get, set, toDegrees, seconds);
}

Tween Tween::Resize(Ref<GameObject> object, Vec2 to, float seconds) {
  const auto get = [=] { return object->GetRect().Size(); };
  const auto set = [=](Vec2 size) { object->GetRect().SetSize(size); };
  return Value(object, get, set, to, seconds);
}

Tween Tween::Tint(Ref<Tintable> target, Color to, float seconds) {
  const auto get = [=] { return target->GetColor(); };
  const auto set = [=](Color color) { target->SetColor(color); };
  return Value(target, get, set, to, seconds).OwnedBy(ObjectOf(target.As<Component>()));
}

Tween Tween::Fade(Ref<Tintable> target, float toAlpha, float seconds) {
  const auto get = [=] { return target->Alpha(); };
  const auto set = [=](float alpha) { target->SetAlpha(alpha); };
  return Value(target, get, set, toAlpha, seconds).OwnedBy(ObjectOf(target.As<Component>()));
}

Tween Tween::Fade(Ref<FadeGroup> group, float toAlpha, float seconds) {
  const auto get = [=] { return group->alpha; };
  const auto set = [=](float alpha) { group->alpha = alpha; };
  return Value(group, get, set, toAlpha, seconds).OwnedBy(ObjectOf(group));
}

Tween Tween::After(float seconds, const Action& action) {
  // Without a starter the timeline writes no value; it only lets the time pass and then raises its
  // completion.
  return Start(kForever, seconds, nullptr).OnComplete(action);
}

Tween Tween::Sequence(Lifetime owner) {
  // The length starts at 0 and grows as parts are inserted. The ease bends the clock of all parts,
  // so the default OutQuad would distort their timing.
  return Start(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Start(Lifetime owner, float seconds, Starter starter) {
  if (owner == Lifetime()) {
    throw Error("a tween was given an empty handle as its target");
  }
  return Tween(TweenRunner::Instance().Add(std::make_unique<Timeline>(owner, seconds, std::move(starter))));
}

template <class Change>
Tween Tween::With(Change change) const {
  // A handle may outlast its timeline, so calls on an empty or ended one do nothing, and a chain
  // can go on regardless.
  if (IsAlive()) {
    change(*_timeline);
  }
  return *this;
}

// The part's length is taken now, with its delay and passes, so set these first: 0.3 s after a
// delay of 0.2 s fills 0.5 s. An empty handle adds nothing.
Tween Tween::Append(Tween part) const {
  return With([&](Timeline& timeline) { timeline.Append(part._timeline); });
}

// After an Append of 0.3 s, a joined part of 0.5 s also starts at 0 and stretches the sequence to
// 0.5 s, where the next Append begins.
Tween Tween::Join(Tween part) const {
  return With([&](Timeline& timeline) { timeline.Join(part._timeline); });
}

Tween Tween::Insert(float atSeconds, Tween part) const {
  return With([&](Timeline& timeline) { timeline.Insert(atSeconds, part._timeline); });
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](Timeline& timeline) { timeline.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int passes, Loop loop) const {
  return With([&](Timeline& timeline) {
    // Counts below 1 become 1, except kEndless, which a sequence refuses in its parts. With YoYo
    // the last pass decides where the value rests: 2 passes end at the start value, 3 at the end
    // value.
    timeline.passes = passes == kEndless ? kEndless : std::max(1, passes);
    timeline.yoYo = loop == Loop::YoYo;
  });
}

Tween Tween::SetId(std::string id) const {
  return With([&](Timeline& timeline) { timeline.id = std::move(id); });
}

Tween Tween::Relative() const {
  // Read only when the starter runs at the first write; setting it later changes nothing.
  return With([](Timeline& timeline) { timeline.relative = true; });
}

Tween Tween::Unscaled() const {
  return With([](Timeline& timeline) { timeline.unscaled = true; });
}

Tween Tween::KeepForReuse() const {
  return With([](Timeline& timeline) { timeline.kept = true; });
}

Tween Tween::OwnedBy(Lifetime owner) const {
  // One lost owner is enough to end the tween, so another owner can only shorten its life.
  return With([&](Timeline& timeline) { timeline.owners.push_back(owner); });
}

Tween Tween::OnComplete(const Action& action) const {
  return With([&](Timeline& timeline) { timeline.onComplete += action; });
}

Tween Tween::Pause() const {
  return With(std::mem_fn(&Timeline::Pause));
}

Tween Tween::Play() const {
  return With(std::mem_fn(&Timeline::Play));
}

Tween Tween::Restart() const {
  // A completed tween is killed unless it was kept, so only KeepForReuse makes a restart after the
  // end possible. Parts ignore the call, since their sequence moves them.
  return With(std::mem_fn(&Timeline::Restart));
}

void Tween::Kill() const {
  With(std::mem_fn(&Timeline::Kill));
}

bool Tween::IsAlive() const {
  return _timeline && !_timeline->IsGone();
}

bool Tween::IsPlaying() const {
  return _timeline && _timeline->IsPlaying();
}

Wait Tween::Finished() const {
  // Both tests are needed: a kept tween completes but stays alive, and a killed one never
  // completes. The liveness test comes first because it also covers an empty handle.
  return Wait::Until([tween = *this] { return !tween.IsAlive() || tween._timeline->IsComplete(); });
}

bool Tween::IsAnyPlaying(std::string_view id) {
  return std::ranges::any_of(TweenRunner::Instance().WithId(id), &Timeline::IsPlaying);
}

void Tween::KillAll(std::string_view id) {
  // Killing a sequence kills its parts too, so a part found here may already be dead; a second
  // Kill returns at once.
  std::ranges::for_each(TweenRunner::Instance().WithId(id), &Timeline::Kill);
}

void Tween::KillAllOf(Lifetime owner) {
  std::ranges::for_each(TweenRunner::Instance().OwnedBy(owner), &Timeline::Kill);
}

void Tween::PauseAllOf(Lifetime owner) {
  // Sets the flag of each timeline found, but a part in a sequence moves on, as its sequence
  // drives it without looking at that flag.
  std::ranges::for_each(TweenRunner::Instance().OwnedBy(owner), &Timeline::Pause);
}

void Tween::PlayAllOf(Lifetime owner) {
  std::ranges::for_each(TweenRunner::Instance().OwnedBy(owner), &Timeline::Play);
}

}  // namespace velmarsk
