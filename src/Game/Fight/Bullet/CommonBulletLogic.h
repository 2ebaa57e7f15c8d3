#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/Bullet/CommonBulletBase.h"
#include "Game/Fight/Logic/PauseLogic.h"

namespace velmarsk {

class AbstractBullet;
class AttackColliderBase;
class Collider;

/// The bullet model's hands on the scene: it forwards contacts while the battle runs, turns and sizes the body, sets
/// layers, and plays the in and out animations of the animated kinds.
///
/// A bullet has no per-frame work of its own (its projectile moves it, its contacts drive it), so it takes no place in
/// the frame's update list: hundreds fly at once, and each goes back to its pool on a hit. A kind that draws every
/// frame binds its update itself.
class CommonBulletLogic : public LogicOf<CommonBulletBase, PauseLogic> {
 public:
  /// Takes the view's contacts and the body's scale.
  void OnBase() override;
  /// A bullet is no character.
  std::shared_ptr<ICharacter> GetCharacter() const override { return nullptr; }

  virtual void SetBullet(const std::shared_ptr<AbstractBullet>& bullet) { OwnBullet = bullet; }
  virtual void PlayStartAnimation() {}
  /// False when the kind has no out animation to play.
  virtual bool PlayOutAnimation() { return false; }
  virtual void SetSortLayer(std::string_view /*layerName*/) {}

  void SetLayerMask(std::string_view layerName);
  /// From the body's scale when the logic was bound.
  void SetBulletBodyScale(float rate);
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void UpdateAngle(Vec3 direction);

  std::weak_ptr<AbstractBullet> OwnBullet;

 protected:
  void OnPauseEnter() override {}
  void OnPauseExit() override {}

  Vec3 _bodyOriginScale{1};

 private:
  // Unless paused, to the bullet.
  void OnContactEnter(Collider& collider, AttackColliderBase& proxy);
  void OnContactExit(Collider& collider, AttackColliderBase& proxy);
};

}  // namespace velmarsk
