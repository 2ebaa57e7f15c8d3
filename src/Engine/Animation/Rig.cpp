/*
 * Reads a skeleton file into the lists of a Rig in one pass from top to bottom, then measures how
 * far the figure can reach. Names are turned into indices into those lists as they are met, so a
 * bone has to stand above the slots, boxes and tracks that name it, and a slot above the skins and
 * tracks that do. The indices hold because reading only appends to these lists. A fault in the
 * file throws out of the Rig constructor, so no half-read rig comes about.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Assets/XmlFile.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Theme.h"

namespace velmarsk {
namespace {

/// Room for the eases that swing past their keys.
constexpr float kReachMargin = 1.4f;

template <class Item>
std::optional<int> IndexOf(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

bool Is(pugi::xml_node element, std::string_view kind) {
  // The string_view makes this compare characters; two bare char pointers would be compared by
  // address.
  return element.name() == kind;
}

/// Fills a rig from its file.
class RigReader {
 public:
  RigReader(const AssetFile& file, Rig& rig) : _xml(file), _rig(rig) {}

  void Read() {
    _xml.AllowOnly(_xml.Root(), {"sprite"});
    // Read ahead of the children because each slot starts out with this sprite.
    _sprite = _xml.Get(_xml.Root(), "sprite", _sprite);
    for (const pugi::xml_node element : _xml.Root().children()) {
      if (Is(element, "Bone")) {
        ReadBone(element, Rig::kNoParent);
      } else if (Is(element, "Slot")) {
        ReadSlot(element);
      } else if (Is(element, "Box")) {
        ReadBox(element);
      } else if (Is(element, "Skin")) {
        ReadSkin(element);
      } else if (Is(element, "Clip")) {
        ReadClip(element);
      } else {
        throw _xml.ErrorAt(element, "a <Skeleton> holds only <Bone>, <Slot>, <Box>, <Skin> and <Clip>");
      }
    }
  }

 private:
  template <class Item>
  int Lookup(pugi::xml_node element, const std::vector<Item>& items, const char* kind, std::string_view name) const {
    const std::optional<int> index = IndexOf(items, name);
    return index ? *index : throw _xml.ErrorAt(element, fmt::format("there is no {} '{}'", kind, name));
  }

  // Keeps names unique within one list, since IndexOf would only ever find the first of two. A
  // bone and a slot may still share a name.
  template <class Item>
  void Add(pugi::xml_node element, std::vector<Item>& items, Item item) const {
    if (IndexOf(items, item.name)) {
      throw _xml.ErrorAt(element, fmt::format("there is already a <{}> '{}'", element.name(), item.name));
    }
    items.push_back(std::move(item));
  }

  BonePose ReadPose(pugi::xml_node element, const BonePose& fallback) const {
    return {_xml.Get(element, "pos", fallback.position), _xml.Get(element, "rotation", fallback.rotation),
            _xml.Get(element, "scale", fallback.scale)};
  }

  // Adds a bone ahead of its children, so a parent's index is always lower than its child's, which
  // MeasureReach relies on. A bone A holding B, followed by a root C, gives the indices 0, 1, 2
  // with the parents none, 0, none.
  void ReadBone(pugi::xml_node element, int parent) {
    if (!Is(element, "Bone")) {
      throw _xml.ErrorAt(element, "a <Bone> holds only <Bone>");
    }
    _xml.AllowOnly(element, {"name", "pos", "rotation", "scale", "length"});
    // Taken before Add, while the size is still the index that the new bone will get.
    const auto index = static_cast<int>(_rig.bones.size());
    Add(element, _rig.bones,
        {_xml.Require<std::string>(element, "name"), parent, ReadPose(element, {}), _xml.Get(element, "length", 0.0f)});
    for (const pugi::xml_node child : element.children()) {
      ReadBone(child, index);
    }
  }

  Rig::Part ReadPart(pugi::xml_node element, Rig::Part part) const {
    part.sprite = _xml.Get(element, "sprite", part.sprite);
    // A sprite named without a frame means its frame 0. With neither attribute the inherited frame
    // stays, which may be none.
    if (element.attribute("frame") || element.attribute("sprite")) {
      part.frame = _xml.Get(element, "frame", 0);
    }
    // Checks an inherited frame too: if a slot shows frame 5 and a skin swaps the sprite, the new
    // one needs at least six frames. Afterwards a part with a frame is sure to have a sprite.
    if (part.frame && (!part.sprite || *part.frame < 0 || *part.frame >= part.sprite->FrameCount())) {
      throw _xml.ErrorAt(element, fmt::format("<{}> has no sprite with a frame {}", element.name(), *part.frame));
    }
    part.pose = ReadPose(element, part.pose);
    part.color = _xml.Get(element, "color", part.color);
    return part;
  }

  void ReadSlot(pugi::xml_node element) {
    _xml.AllowOnly(element, {"name", "bone", "alpha", "sprite", "frame", "pos", "rotation", "scale", "color"});
    const auto bone = _xml.Require<std::string>(element, "bone");
    Rig::Part empty;
    empty.slot = static_cast<int>(_rig.slots.size());
    empty.sprite = _sprite;
    // The name falls back to the bone's, so of several slots on one bone only one can go without a
    // name.
    Add(element, _rig.slots,
        {_xml.Get(element, "name", bone), Lookup(element, _rig.bones, "bone", bone), _xml.Get(element, "alpha", 1.0f),
         ReadPart(element, empty)});
  }

  void ReadBox(pugi::xml_node element) {
    _xml.AllowOnly(element, {"name", "bone", "points"});
    Rig::Box box{_xml.Require<std::string>(element, "name"),
                 Lookup(element, _rig.bones, "bone", _xml.Require<std::string>(element, "bone")),
                 _xml.Require<std::vector<Vec2>>(element, "points")};
    if (box.points.size() < 3) {
      throw _xml.ErrorAt(element, "a <Box> needs at least three points");
    }
    // Appended without Add, so several boxes can share a name.
    _rig.boxes.push_back(std::move(box));
  }

  void ReadSkin(pugi::xml_node element) {
    _xml.AllowOnly(element, {"name", "sprite"});
    Rig::Skin skin{_xml.Require<std::string>(element, "name"), {}};
    for (const pugi::xml_node child : element.children()) {
      if (!Is(child, "Part")) {
        throw _xml.ErrorAt(child, "a <Skin> holds only <Part>");
      }
      _xml.AllowOnly(child, {"slot", "sprite", "frame", "pos", "rotation", "scale", "color"});
      Rig::Part inherited =
          _rig.slots[Lookup(child, _rig.slots, "slot", _xml.Require<std::string>(child, "slot"))].bare;
      // The skin's sprite replaces the slot's, and a sprite on the part itself beats both. The
      // skin's keeps the slot's frame number, whereas the part's own starts again at frame 0
      // unless it gives one.
      inherited.sprite = _xml.Get(element, "sprite", inherited.sprite);
      skin.parts.push_back(ReadPart(child, inherited));
    }
    Add(element, _rig.skins, std::move(skin));
  }

  /// Adds a track for each target, and returns the time of its last key.
  template <class T>
  float ReadCurve(pugi::xml_node element, const char* attribute, const std::vector<int>& targets,
                  std::vector<Rig::Track<T>>& tracks) const {
    if (!element.attribute(attribute)) {
      return 0;
    }
    const Ease ease = _xml.Get(element, "ease", _xml.Get(element.parent(), "ease", Ease::Linear));
    auto curve = _xml.Require<Curve<T>>(element, attribute);
    for (auto& key : curve.keys) {
      // Linear also stands for a key without an ease, so a key that spells out linear takes the
      // default of the track or clip as well.
      key.ease = key.ease == Ease::Linear ? ease : key.ease;
    }
    float lag = 0;
    for (const int target : targets) {
      // Tracks are added within this loop, so a target listed twice in one element is caught here
      // too.
      if (std::ranges::count(tracks, target, &Rig::Track<T>::target) > 0) {
        throw _xml.ErrorAt(element, fmt::format("the clip already has a track for this '{}'", attribute));
      }
      tracks.push_back({target, lag, curve});
      // Each further target gets one more lag: three bones with a lag of 0.1 get 0, 0.1 and 0.2.
      // The returned length leaves the lag out.
      lag += _xml.Get(element, "lag", 0.0f);
    }
    return curve.Length();
  }

  template <class Item>
  std::vector<int> ReadTargets(pugi::xml_node element, const char* kind, const std::vector<Item>& items) const {
    std::vector<int> targets;
    for (const std::string& name : _xml.Require<std::vector<std::string>>(element, kind)) {
      targets.push_back(Lookup(element, items, kind, name));
    }
    return targets;
  }

  /// Returns the time of its last key.
  float ReadTrack(pugi::xml_node element, Rig::Clip& clip) const {
    // The presence of `slot` decides the kind of track: slots take only alpha, bones only pos,
    // rotation and scale.
    if (element.attribute("slot")) {
      _xml.AllowOnly(element, {"slot", "lag", "ease", "alpha"});
      return ReadCurve(element, "alpha", ReadTargets(element, "slot", _rig.slots), clip.alphas);
    }
    _xml.AllowOnly(element, {"bone", "lag", "ease", "pos", "rotation", "scale"});
    const std::vector<int> bones = ReadTargets(element, "bone", _rig.bones);
    // An attribute that is not there counts as 0, so the longest curve given decides.
    return std::max({ReadCurve(element, "pos", bones, clip.positions),
                     ReadCurve(element, "rotation", bones, clip.rotations),
                     ReadCurve(element, "scale", bones, clip.scales)});
  }

  /// Returns its time.
  float ReadEvent(pugi::xml_node element, Rig::Clip& clip) const {
    _xml.AllowOnly(element, {"at", "name"});
    const auto time = _xml.Require<float>(element, "at");
    // Keeps the events in order of time wherever they stand in the file; those at the same time
    // stay in file order.
    const auto place = std::ranges::upper_bound(clip.events, time, {}, &Rig::Event::time);
    clip.events.insert(place, {time, _xml.Require<std::string>(element, "name")});
    return time;
  }

  void ReadClip(pugi::xml_node element) {
    _xml.AllowOnly(element, {"name", "length", "ease"});
    Rig::Clip clip;
    clip.name = _xml.Require<std::string>(element, "name");
    float last = 0;
    for (const pugi::xml_node child : element.children()) {
      if (!Is(child, "Track") && !Is(child, "Event")) {
        throw _xml.ErrorAt(child, "a <Clip> holds only <Track> and <Event>");
      }
      last = std::max(last, Is(child, "Track") ? ReadTrack(child, clip) : ReadEvent(child, clip));
    }
    // Without a length the clip ends at its last key or event, and an empty clip has length 0. A
    // longer one holds on after the last key; a shorter one is refused below.
    clip.length = _xml.Get(element, "length", last);
    if (clip.length < last) {
      throw _xml.ErrorAt(element, fmt::format("'{}' has keys or events beyond its length", clip.name));
    }
    Add(element, _rig.clips, std::move(clip));
  }

  const XmlFile _xml;
  Rig& _rig;
  AssetPtr<Sprite> _sprite;
};

float Stretch(Vec2 scale) {
  // Mirroring does not change the size, so a scale of (-2, 1) counts as 2.
  return std::max(std::abs(scale.x), std::abs(scale.y));
}

/// Raises each bone's entry of `peaks` to the most that a key of the tracks measures.
template <class Measure>
void RaisePeaks(std::vector<float>& peaks, const std::vector<Rig::Track<Vec2>>& tracks, Measure measure) {
  for (const Rig::Track<Vec2>& track : tracks) {
    for (const auto& key : track.curve.keys) {
      peaks[track.target] = std::max(peaks[track.target], measure(key.value));
    }
  }
}

/// As far as the figure would reach with every joint straightened and every key at its largest.
float MeasureReach(const Rig& rig) {
  std::vector<float> distances(rig.bones.size(), 0);
  // Starting at 1 means that clip scales can only raise the factor: a clip that shrinks a bone to
  // 0.5 still counts as 1, so the unshrunk figure fits.
  std::vector<float> stretches(rig.bones.size(), 1);
  for (const Rig::Clip& clip : rig.clips) {
    RaisePeaks(distances, clip.positions, [](Vec2 offset) { return glm::length(offset); });
    RaisePeaks(stretches, clip.scales, Stretch);
  }
  // One pass is enough because parents come first and are already complete. With a parent at
  // distance 10 and stretch 2, a child set up 3 away that clips move by up to 1 comes to 10 + (3 +
  // 1) * 2 = 18.
  for (size_t i = 0; i < rig.bones.size(); ++i) {
    const Rig::Bone& bone = rig.bones[i];
    distances[i] += glm::length(bone.setup.position);
    stretches[i] *= Stretch(bone.setup.scale);
    if (bone.parent != Rig::kNoParent) {
      distances[i] = distances[bone.parent] + distances[i] * stretches[bone.parent];
      stretches[i] *= stretches[bone.parent];
    }
  }

  float reach = 0;
  const auto include = [&](const Rig::Part& part) {
    if (part.frame) {
      const int bone = rig.slots[part.slot].bone;
      const Rect box = part.pose.ToParent().Bounds(part.Bounds());
      // Takes the larger extent on each axis, which bounds the distance of every corner from the
      // bone: a box from (-3, -1) to (2, 4) gives (3, 4), so 5.
      reach = std::max(reach, distances[bone] + stretches[bone] * glm::length(glm::max(-box.min, box.max)));
    }
  };
  std::ranges::for_each(rig.slots, include, &Rig::Slot::bare);
  for (const Rig::Skin& skin : rig.skins) {
    std::ranges::for_each(skin.parts, include);
  }
  return reach * kReachMargin;
}

}  // namespace

// Needs a sprite, which ReadPart ensures for a part with a frame; MeasureReach asks for no others.
// The factor brings the bounds to the measure of the bone positions they are added to.
Rect Rig::Part::Bounds() const {
  const Rect bounds = sprite->Bounds();
  return {bounds.min * kPixelsPerUnit, bounds.max * kPixelsPerUnit};
}

Rig::Rig(const AssetFile& file) : Asset(file.path) {
  RigReader(file, *this).Read();
  // Has to follow the reading, as it goes through every bone, slot, skin and clip.
  reach = MeasureReach(*this);
}

std::optional<int> Rig::FindBone(std::string_view name) const {
  return IndexOf(bones, name);
}

// Null for an unknown name. The pointer leads into the rig's own list, so it is good only while
// the rig lives and that list is unchanged.
const Rig::Skin* Rig::FindSkin(std::string_view name) const {
  const std::optional<int> index = IndexOf(skins, name);
  return index ? &skins[*index] : nullptr;
}

const Rig::Clip* Rig::FindClip(std::string_view name) const {
  const std::optional<int> index = IndexOf(clips, name);
  return index ? &clips[*index] : nullptr;
}

}  // namespace velmarsk
