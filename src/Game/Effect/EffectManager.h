#pragma once

#include <string_view>
#include <utility>

#include "Engine/Base/Registry.h"
#include "Game/Effect/EffectOptions.h"

namespace velmarsk {

/// Plays one-off effects from the pools, and returns each to its pool when it has run its length.
class EffectManager : public Singleton<EffectManager> {
 public:
  /// Empty when there is no such template, or the effect has no length.
  /// Taken whole, as the path goes on to the timer that returns the effect.
  Ref<GameObject> PlayEffect(EffectOptions options);
  Ref<GameObject> PlayParticle(EffectOptions options) { return Play(std::move(options), AniResType::Particle); }
  Ref<GameObject> PlayAnimation(EffectOptions options) { return Play(std::move(options), AniResType::Animator); }

  /// A pooled object or a new one; empty when there is no such template.
  static Ref<GameObject> InitEffectGameObject(std::string_view path, Vec3 scale);

  // In seconds.
  static float GetEffectDuration(AniResType kind, Ref<GameObject> effect);
  /// -1 if any of its particles loop.
  static float GetParticleMaxDuration(Ref<GameObject> effect);
  static float GetAnimationMaxDuration(Ref<GameObject> effect);

  // These leave an effect alone that has been destroyed or switched off meanwhile.
  static void RecycleParticle(std::string_view path, Ref<GameObject> effect);
  static void RecycleAnimation(std::string_view path, Ref<GameObject> effect);

  static void ResetParticle(Ref<GameObject> effect);
  static void ResetAnimation(Ref<GameObject> effect);

 private:
  Ref<GameObject> Play(EffectOptions options, AniResType kind);
};

}  // namespace velmarsk
