#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Base/Color.h"

namespace velmarsk {

class Sprite;

/// Where a bone is relative to its parent, or a picture relative to its bone. Lengths are pixels of the art.
struct BonePose {
  Affine ToParent() const { return Affine::From(position, rotation, scale); }

  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
};

/// The bones, pictures, skins and clips of a jointed figure, which a Skeleton plays.
///
///     <Skeleton sprite="Image/Ghoul">
///       <Bone name="body" pos="0 60" length="50"><Bone name="farLeg" pos="8 0"/><Bone name="nearLeg" pos="-8
///       0"/></Bone> <Slot bone="farLeg" frame="1" color="#bbb"/> <Slot bone="body" frame="0"/> <Slot bone="nearLeg"
///       frame="1"/> <Slot name="hat" bone="body" pos="0 70"/> <Skin name="miner"><Part slot="hat" frame="2"/></Skin>
///       <Clip name="Run" ease="in-out-sine">
///         <Track bone="nearLeg, farLeg" lag="0.4" rotation="0: 25, 0.4: -25, 0.8: 25"/>
///         <Track slot="hat" alpha="0: 1, 0.8: 0"/>
///         <Event at="0.4" name="Step"/>
///       </Clip>
///     </Skeleton>
///
/// Name a thing before you refer to it. Slots are drawn in the order written, each with its sprite's pivot on its bone.
/// A slot is named after its bone unless it says otherwise, and is empty without a "frame" or "sprite". A skin's part
/// takes from its slot whatever it does not say itself: sprite, frame, pos, rotation, scale, color.
///
/// A track's "pos" and "rotation" are added to the setup pose and its "scale" multiplies it; "alpha" replaces the
/// slot's. Each further name in a track runs "lag" seconds behind the one before, wrapping around the clip. The "ease"
/// of a clip or track paces the keys that would be linear. A clip lasts until its last key or event unless it is given
/// a length.
class Rig : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions = {".skeleton"};
  /// In the world. In a canvas a pixel is a unit.
  static constexpr float kPixelsPerUnit = 40;
  static constexpr int kNoParent = -1;

  struct Bone {
    std::string name;
    /// Always comes before its children.
    int parent = kNoParent;
    BonePose setup;
    /// How far the bone reaches along its x axis, in pixels; 0 for a joint without a length.
    float length = 0;
  };

  /// A picture for a slot.
  struct Part {
    /// The sprite around its pivot, in pixels.
    Rect Bounds() const;

    int slot = 0;
    AssetPtr<Sprite> sprite;
    /// None draws nothing.
    std::optional<int> frame;
    BonePose pose;
    Color color;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    float alpha = 1;
    /// What it shows unless a skin covers it.
    Part bare;
  };

  /// An outline on a bone that draws nothing, for what needs the figure's shape, such as a ragdoll's limbs.
  struct Box {
    std::string name;
    int bone = 0;
    /// In the bone's pixels.
    std::vector<Vec2> points;
  };

  struct Skin {
    std::string name;
    std::vector<Part> parts;
  };

  template <class T>
  struct Track {
    /// A bone, or for alpha a slot.
    int target;
    float lag;
    Curve<T> curve;
  };

  struct Event {
    float time;
    std::string name;
  };

  struct Clip {
    template <class T>
    T Sample(const Track<T>& track, float time) const {
      const float lagged = time - track.lag;
      return track.curve.At(lagged < 0 && length > 0 ? lagged - length * std::floor(lagged / length) : lagged);
    }

    std::string name;
    float length = 0;
    std::vector<Track<Vec2>> positions;
    std::vector<Track<float>> rotations;
    std::vector<Track<Vec2>> scales;
    std::vector<Track<float>> alphas;
    /// In order of time.
    std::vector<Event> events;
  };

  explicit Rig(const AssetFile& file);

  std::optional<int> FindBone(std::string_view name) const;
  /// Null for an unknown name.
  const Skin* FindSkin(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Box> boxes;
  std::vector<Skin> skins;
  std::vector<Clip> clips;
  /// No clip or skin draws farther from the origin than this.
  float reach = 0;
};

}  // namespace velmarsk
