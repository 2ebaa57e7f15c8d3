/*
 * Plays a figure's clips against a clock and turns the result into bone transforms and pictures.
 * Update advances the playhead, then lets DoNextDueThing raise events, complete passes, loop and
 * hand over to queued clips, one thing at a time. Begin, Update and OverrideBone only clear
 * _posed; Pose rebuilds the cached bones and slot alphas when Draw or a bone query next needs
 * them. Wear fills _parts, so nothing is drawn until it has run. Clips and parts are held as plain
 * pointers into the rig, which must stay alive and unchanged meanwhile.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Base/Time.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

const Rig& Skeleton::GetRig() const {
  if (!_rig) {
    throw Error("the Skeleton of {} has no rig", Object().Path());
  }
  return *_rig;
}

void Skeleton::WhenWoken() {
  if (!_rig) {
    return;
  }
  // Skins come first and the complaint about missing ones last, so that a figure with one unknown
  // skin still wears the others and plays its clip.
  const std::vector<std::string> missing = Wear(_skins);
  if (!_current.clip && !_clip.empty()) {
    Play(_clip, _loop);
  }
  if (!missing.empty()) {
    throw Error("'{}' has no skin '{}'", _rig->Path(), missing.front());
  }
}

void Skeleton::Play(std::string_view clip, bool loop, Action onComplete) {
  // The name is looked up before Stop, so an unknown clip throws and leaves what is playing and
  // queued untouched.
  Cue cue{&Named(clip), loop, 0, std::move(onComplete)};
  Stop();
  Begin(std::move(cue), 0);
}

void Skeleton::Queue(std::string_view clip, bool loop, float delay) {
  if (_current.clip) {
    _queue.push_back({&Named(clip), loop, delay, {}});
  } else {
    Play(clip, loop);
  }
}

void Skeleton::Stop() {
  _queue.clear();
  _interrupted = true;
  Begin({}, 0);
}

float Skeleton::ClipLength(std::string_view clip) const {
  const Rig::Clip* found = GetRig().FindClip(clip);
  return found ? found->length : 0;
}

std::string_view Skeleton::ClipName() const {
  return _current.clip ? _current.clip->name : std::string_view();
}

const Rig::Clip& Skeleton::Named(std::string_view clip) const {
  const Rig::Clip* found = GetRig().FindClip(clip);
  return found ? *found : throw Error("'{}' has no clip '{}'", _rig->Path(), clip);
}

void Skeleton::Begin(Cue cue, double time) {
  _current = std::move(cue);
  _playhead = {.time = time};
  _posed = false;
}

void Skeleton::Update() {
  const float step = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  if (!_current.clip || !(step > 0)) {
    return;
  }
  _playhead.time += step;
  _posed = false;
  _interrupted = false;
  while (!_interrupted && IsRunning() && DoNextDueThing(step)) {
  }
}

bool Skeleton::DoNextDueThing(float step) {
  const Rig::Clip& clip = *_current.clip;
  auto& [time, passStart, nextEvent, passComplete] = _playhead;
  const double passEnd = passStart + clip.length;
  double handover = INFINITY;
  if (!_queue.empty()) {
    handover = _queue.front().delay > 0 ? _queue.front().delay : passEnd;
  }
  // Events and pass ends later than the handover belong to a stretch that is not played, so they
  // are not raised.
  const double reached = std::min(time, handover);

  if (nextEvent < clip.events.size() && passStart + clip.events[nextEvent].time <= reached) {
    // The index moves on before the listener runs, because a Play in there resets the playhead,
    // which must not be changed afterwards.
    onEvent.Raise(clip.events[nextEvent++].name);
  } else if (!passComplete && passEnd <= reached) {
    passComplete = true;
    _current.onComplete.CallGuarded(clip.name);
  } else if (passComplete && _current.loop && clip.length > 0 && passEnd < handover) {
    // However long the frame, it spans at most one more whole pass.
    _playhead = {.time = std::min(time, passEnd + clip.length), .passStart = passEnd};
  } else if (handover <= time) {
    // The moment may have passed long before the clip was queued.
    Begin(std::move(_queue.front()), std::min<double>(time - handover, step));
    _queue.erase(_queue.begin());
  } else {
    return false;
  }
  return true;
}

std::vector<std::string> Skeleton::Wear(const std::vector<std::string>& skins) {
  _parts.clear();
  for (const Rig::Slot& slot : GetRig().slots) {
    _parts.push_back(&slot.bare);
  }
  std::vector<std::string> worn;
  std::vector<std::string> missing;
  for (const std::string& name : skins) {
    if (const Rig::Skin* skin = _rig->FindSkin(name)) {
      worn.push_back(name);
      for (const Rig::Part& part : skin->parts) {
        _parts[part.slot] = &part;
      }
    } else if (!name.empty()) {
      missing.push_back(name);
    }
  }
  // The argument may be _skins itself, as in WhenWoken, so it is replaced only after the loop has
  // read it.
  _skins = std::move(worn);
  return missing;
}

std::vector<std::string> Skeleton::SkinNames() const {
  std::vector<std::string> names;
  std::ranges::transform(GetRig().skins, std::back_inserter(names), &Rig::Skin::name);
  return names;
}

Affine Skeleton::RigToLocal() const {
  const float unit = Object().HasRect() ? 1 : 1 / Rig::kPixelsPerUnit;
  // At 40 pixels a unit, a rig point at x 80 lands at 2, or at -2 when flipped.
  return Affine::From({}, 0, {flipX ? -unit : unit, unit});
}

Affine Skeleton::RigToWorld() const {
  return Object().LocalToWorld() * RigToLocal();
}

Affine Skeleton::BoneToWorld(int bone) const {
  Pose();
  return RigToWorld() * _bones.at(bone).toRig;
}

BonePose Skeleton::ClipPose(int bone) const {
  Pose();
  return _bones.at(bone).clipPose;
}

void Skeleton::OverrideBone(int bone, std::optional<BonePose> pose) {
  if (pose) {
    _overrides[bone] = *pose;
  } else {
    _overrides.erase(bone);
  }
  _posed = false;
}

void Skeleton::Pose() const {
  if (_posed) {
    return;
  }
  const Rig& rig = GetRig();
  _bones.resize(rig.bones.size());
  _slotAlphas.resize(rig.slots.size());
  std::ranges::transform(rig.bones, _bones.begin(), [](const Rig::Bone& bone) { return PosedBone{bone.setup, {}}; });
  std::ranges::transform(rig.slots, _slotAlphas.begin(), &Rig::Slot::alpha);
  if (_current.clip) {
    ApplyClip(*_current.clip);
  }

  // Parents precede their children, so a parent's toRig is ready within the same loop. An override
  // replaces only the pose used here; clipPose keeps what the clip gave.
  for (int i = 0; i < std::ssize(_bones); ++i) {
    const auto held = _overrides.find(i);
    const Affine toParent = (held == _overrides.end() ? _bones[i].clipPose : held->second).ToParent();
    const int parent = rig.bones[i].parent;
    _bones[i].toRig = parent == Rig::kNoParent ? toParent : _bones[parent].toRig * toParent;
  }
  _posed = true;
}

void Skeleton::ApplyClip(const Rig::Clip& clip) const {
  // The clamp makes a finished clip hold its last pose: 5 seconds into a single pass of 0.8, it
  // samples at 0.8.
  const float time = std::min(static_cast<float>(_playhead.time - _playhead.passStart), clip.length);
  for (const auto& track : clip.positions) {
    _bones[track.target].clipPose.position += clip.Sample(track, time);
  }
  for (const auto& track : clip.rotations) {
    _bones[track.target].clipPose.rotation += clip.Sample(track, time);
  }
  for (const auto& track : clip.scales) {
    _bones[track.target].clipPose.scale *= clip.Sample(track, time);
  }
  for (const auto& track : clip.alphas) {
    _slotAlphas[track.target] = clip.Sample(track, time);
  }
}

void Skeleton::Draw(Painter& painter) const {
  const Affine rigToLocal = RigToLocal();
  // An overridden bone may be anywhere.
  if (!_rig || (_overrides.empty() && !painter.IsInView(Rect::Around({}, Vec2(2 * _rig->reach)), rigToLocal))) {
    return;
  }
  Pose();
  for (const Rig::Part* part : _parts) {
    const float alpha = part->color.a * _slotAlphas[part->slot];
    if (part->frame && alpha > 0) {
      const Affine placement = rigToLocal * _bones[_rig->slots[part->slot].bone].toRig * part->pose.ToParent();
      painter.Picture(*part->sprite, *part->frame, part->Bounds(), placement, part->color.WithAlpha(alpha));
    }
  }
}

}  // namespace velmarsk
