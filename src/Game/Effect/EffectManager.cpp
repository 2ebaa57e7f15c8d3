/*
 * Plays an effect by taking an object from the pool, or making one from its template, then placing
 * it and setting a timer that gives it back. The template path is also the pool's key, so the same
 * path must be used for taking and returning. A length of 0 means there is nothing to play, and a
 * negative one means no timer, which leaves the return to the caller.
 */
#include "Game/Effect/EffectManager.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Particles.h"
#include "Engine/Render/Trail.h"

namespace velmarsk {
namespace {

// The pool leaves an effect inactive, so this test keeps one that still rests there from being
// pushed a second time.
void Recycle(std::string_view path, const Ref<GameObject>& effect, void (*reset)(Ref<GameObject>)) {
  if (effect && effect->IsActiveInHierarchy()) {
    reset(effect);
    PoolManager::Instance().Push(path, effect);
  }
}

void Recycle(std::string_view path, const Ref<GameObject>& effect, AniResType kind) {
  kind == AniResType::Particle ? EffectManager::RecycleParticle(path, effect)
                               : EffectManager::RecycleAnimation(path, effect);
}

}  // namespace

// Sprite and skeletal kinds get an empty result before anything is loaded.
Ref<GameObject> EffectManager::PlayEffect(EffectOptions options) {
  const AniResType kind = options.AniResType;
  const bool isPlayable = kind == AniResType::Particle || kind == AniResType::Animator;
  return isPlayable ? Play(std::move(options), kind) : nullptr;
}

// The kind comes from the caller, so PlayParticle and PlayAnimation ignore the one in the options.
Ref<GameObject> EffectManager::Play(EffectOptions options, AniResType kind) {
  const Ref<GameObject> effect = InitEffectGameObject(options.Path, options.Scale);
  if (!effect) {
    return {};
  }
  // Activation comes before the length check because Recycle passes over an inactive effect.
  effect->SetActive(true);
  // A pooled effect may still hang on its last parent, which may be resting in a pool itself by now.
  effect->SetParent(options.Parent ? options.Parent : nullptr);
  effect->SetLocalPosition(options.Parent ? Vec3(0) : options.Position);

  const float delay =
      options.MaxDuration != 0 ? static_cast<float>(options.MaxDuration) : GetEffectDuration(kind, effect);
  // For example, an Animator effect whose object has no Animator measures 0 and goes straight
  // back.
  if (delay == 0) {
    Recycle(options.Path, effect, kind);
    return {};
  }
  if (delay > 0) {
    TimerManager::Register(delay,
                           {effect, [path = std::move(options.Path), effect, kind] { Recycle(path, effect, kind); }});
  }
  return effect;
}

Ref<GameObject> EffectManager::InitEffectGameObject(std::string_view path, Vec3 scale) {
  Ref<GameObject> effect = PoolManager::Instance().Get(path);
  if (!effect) {
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached);
    effect = source ? Instantiate(source) : nullptr;
  }
  // Set on every play, as a pooled object may still carry the scale of its last one.
  if (effect) {
    effect->SetLocalScale(scale);
  }
  return effect;
}

float EffectManager::GetEffectDuration(AniResType kind, Ref<GameObject> effect) {
  if (effect && kind == AniResType::Particle) {
    return GetParticleMaxDuration(effect);
  }
  return effect && kind == AniResType::Animator ? GetAnimationMaxDuration(effect) : 0;
}

float EffectManager::GetParticleMaxDuration(Ref<GameObject> effect) {
  float longest = 0;
  for (const Ref<Particles> particles : effect->GetComponentsInChildren<Particles>()) {
    if (particles->loop) {
      return -1;
    }
    longest = std::max(longest, particles->duration + std::max(particles->lifetime.x, particles->lifetime.y));
  }
  return longest;
}

float EffectManager::GetAnimationMaxDuration(Ref<GameObject> effect) {
  const Ref<Animator> animator = effect->GetComponent<Animator>();
  return animator ? animator->ClipLength() : 0;
}

void EffectManager::RecycleParticle(std::string_view path, Ref<GameObject> effect) {
  Recycle(path, effect, ResetParticle);
}

void EffectManager::RecycleAnimation(std::string_view path, Ref<GameObject> effect) {
  // The pool switches the effect off, which puts what its animator drives back at rest and forgets the state, and the
  // next play switches it on, which starts the first state from its beginning: a rewind here would only be undone.
  Recycle(path, effect, [](Ref<GameObject> /*effect*/) {});
}

// Clear also drops particles already in flight, so the next play from the pool does not begin with
// leftovers.
void EffectManager::ResetParticle(Ref<GameObject> effect) {
  for (const Ref<Particles> particles : effect->GetComponentsInChildren<Particles>()) {
    particles->Stop();
    particles->Clear();
  }
  for (const Ref<Trail> trail : effect->GetComponentsInChildren<Trail>()) {
    trail->Clear();
  }
}

void EffectManager::ResetAnimation(Ref<GameObject> effect) {
  if (const Ref<Animator> animator = effect->GetComponent<Animator>()) {
    animator->Rewind();
  }
}

}  // namespace velmarsk
