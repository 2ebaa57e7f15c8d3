#pragma once

#include <string>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class GameObject;

/// What kind of animation a resource is. Table rows hold these numbers.
enum class AniResType { SpriteAni = 1, SkeletalAni = 2, Particle = 3, Animator = 4 };

/// A request for a one-off effect.
struct EffectOptions {
  /// Only particle and animator effects are played.
  velmarsk::AniResType AniResType;
  /// Of the template, and the name of its pool.
  std::string Path;
  /// In the world. With a parent, the effect sits at the parent's origin instead.
  Vec3 Position;
  Ref<GameObject> Parent = nullptr;
  /// Whole seconds until the effect is recycled. 0 measures the effect; below 0 the caller has to reset and pool it.
  int MaxDuration = 0;
  Vec3 Scale{1};
};

}  // namespace velmarsk
