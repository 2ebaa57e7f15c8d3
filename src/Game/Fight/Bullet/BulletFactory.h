#pragma once

#include <concepts>
#include <memory>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/Bullet/AbstractBullet.h"

namespace velmarsk {

class BulletAttr;
class GameObject;

/// Makes bullets: their numbers and their pooled object. Reached through Factory::GetBulletFactory.
class IBulletFactory {
 public:
  virtual ~IBulletFactory() = default;

  /// Fills `bullet`, a fresh one of the wanted kind, at `position`; parented under `followTransform` when one is given.
  /// Null when the bullet's template does not exist.
  virtual std::shared_ptr<AbstractBullet> MakeNormalBullet(std::shared_ptr<AbstractBullet> bullet, int bulletId,
                                                           Vec3 position, const Ref<GameObject>& followTransform) = 0;
  /// The same for a beam, which is always parented to `followTransform`, to none when it is empty.
  virtual std::shared_ptr<AbstractBullet> MakeRayBullet(std::shared_ptr<AbstractBullet> bullet, int bulletId,
                                                        Vec3 position, const Ref<GameObject>& followTransform) = 0;
  /// From the pool of "Prefab/Fight/Bullet/" and the prefab, else a new copy, moved to `position`; empty for none.
  virtual Ref<GameObject> InitBulletWitchPrefabNew(const BulletAttr& attr, Vec3 position) = 0;

  template <std::derived_from<AbstractBullet> T>
  std::shared_ptr<T> CreateNormalBullet(int bulletId, Vec3 position, const Ref<GameObject>& followTransform) {
    return std::static_pointer_cast<T>(MakeNormalBullet(std::make_shared<T>(), bulletId, position, followTransform));
  }
  template <std::derived_from<AbstractBullet> T>
  std::shared_ptr<T> CreateRayBullet(int bulletId, Vec3 position, const Ref<GameObject>& followTransform) {
    return std::static_pointer_cast<T>(MakeRayBullet(std::make_shared<T>(), bulletId, position, followTransform));
  }
};

/// Has no state.
class BulletFactory final : public IBulletFactory {
 public:
  std::shared_ptr<AbstractBullet> MakeNormalBullet(std::shared_ptr<AbstractBullet> bullet, int bulletId, Vec3 position,
                                                   const Ref<GameObject>& followTransform) override;
  std::shared_ptr<AbstractBullet> MakeRayBullet(std::shared_ptr<AbstractBullet> bullet, int bulletId, Vec3 position,
                                                const Ref<GameObject>& followTransform) override;
  Ref<GameObject> InitBulletWitchPrefabNew(const BulletAttr& attr, Vec3 position) override;
};

}  // namespace velmarsk
