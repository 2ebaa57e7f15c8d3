#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Rig.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Signal.h"

namespace velmarsk {

/// Shows a Rig and plays its clips, one at a time, in the world or in a canvas:
/// `<Skeleton rig="Skeleton/Ghoul" skins="miner" clip="Idle"/>`.
///
/// The bones are posed only when the figure is in view or one of them is asked for. While it is switched off its clip
/// stands still. Listeners may play other clips or destroy it.
class Skeleton : public Drawable {
 public:
  /// Throws when it has none.
  const Rig& GetRig() const;

  /// Starts a clip from its beginning and forgets the queue. One that does not loop holds its last pose. `onComplete`
  /// runs at the end of each pass, and never once the clip has been replaced. Throws for an unknown name.
  void Play(std::string_view clip, bool loop, Action onComplete = {});
  /// Adds a clip that begins when the one before it next reaches its end, or with a `delay` that many seconds after
  /// that one began.
  void Queue(std::string_view clip, bool loop, float delay = 0);
  /// Forgets the clip and the queue, which leaves the setup pose.
  void Stop();

  bool HasClip(std::string_view clip) const { return GetRig().FindClip(clip) != nullptr; }
  /// In seconds at speed 1; 0 for an unknown name.
  float ClipLength(std::string_view clip) const;
  /// Of the clip that plays or holds its last pose; empty without one.
  std::string_view ClipName() const;

  /// Takes off all skins and puts on these, each covering those before it slot by slot. Empty names are skipped, and so
  /// are those that the rig lacks, which are returned.
  [[nodiscard]] std::vector<std::string> Wear(const std::vector<std::string>& skins);
  /// All that the rig has, in its order.
  std::vector<std::string> SkinNames() const;

  // Bones go by their index in the rig (see Rig::FindBone).

  /// From the rig's pixels, with the flip.
  Affine RigToWorld() const;
  /// Where the bone is now, overrides included.
  Affine BoneToWorld(int bone) const;
  /// The pose that the clip gives the bone, whether or not it is overridden.
  BonePose ClipPose(int bone) const;
  /// Holds the bone in this pose whatever the clip does; its children go with it. None hands it back.
  void OverrideBone(int bone, std::optional<BonePose> pose);

  void Draw(Painter& painter) const override;

  /// 0 holds the pose.
  float speed = 1;
  bool unscaledTime = false;
  bool flipX = false;
  /// Raised with the event's name.
  Signal<std::string_view> onEvent;

 protected:
  void WhenWoken() override;

 private:
  /// A request to play a clip.
  struct Cue {
    const Rig::Clip* clip = nullptr;
    bool loop = false;
    float delay = 0;
    Action onComplete;
  };

  /// How far the current cue has got. Times count from its beginning.
  struct Playhead {
    double time = 0;
    double passStart = 0;
    size_t nextEvent = 0;
    bool passComplete = false;
  };

  struct PosedBone {
    BonePose clipPose;
    Affine toRig;
  };

  void Update() override;

  const Rig::Clip& Named(std::string_view clip) const;
  void Begin(Cue cue, double time);
  bool DoNextDueThing(float step);

  Affine RigToLocal() const;
  void Pose() const;
  void ApplyClip(const Rig::Clip& clip) const;

  AssetPtr<Rig> _rig;
  /// What it wears, and what it plays on waking.
  std::vector<std::string> _skins;
  std::string _clip;
  bool _loop = true;

  Cue _current;
  Playhead _playhead;
  std::vector<Cue> _queue;
  /// Set when a listener plays or stops, so that the frame's time is not spent on the new clip too.
  bool _interrupted = false;

  /// One for each slot.
  std::vector<const Rig::Part*> _parts;
  std::map<int, BonePose> _overrides;
  mutable std::vector<PosedBone> _bones;
  mutable std::vector<float> _slotAlphas;
  mutable bool _posed = false;

  TEMPLATE_FIELDS(Skeleton, Drawable, _rig, _skins, _clip, _loop, speed, unscaledTime, flipX, onEvent)
};

}  // namespace velmarsk
