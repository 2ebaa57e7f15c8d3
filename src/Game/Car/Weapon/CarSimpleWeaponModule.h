#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class CarModelData;
class Collider;
class GameObject;
class SkeletalMapElementBase;
class SkeletalMapElementLogic;

/// The car's gun: each time its cool-down has passed it picks the first living zombie on screen ahead of the muzzle
/// and sends a bullet at it. The right edge of the screen, where the HUD's buttons are, is left out of the search.
class CarSimpleWeaponModule {
 public:
  /// The template and pool of the bullets.
  static constexpr std::string_view kBulletPath = "Prefab/CarMode/CarWeapon/Bullet_Car1";
  /// Logical pixels at the right of the screen that the search leaves out.
  static constexpr float kRightMargin = 400;

  void Init(std::shared_ptr<CarModelData> data, Ref<GameObject> weaponTransform);
  /// Still cooling, as counted by this call; ready once the cool-down has passed, which starts the next.
  bool IsCdTime();
  /// Every frame while the car runs.
  void OnUpdate();
  void SearchTarget();
  void Fire();
  void CreateBullet();
  void HandleCooldownCompletion() {}

  /// Null when there is none, or it has gone.
  SkeletalMapElementLogic* Target() const;

  Action OnFire;

 private:
  static constexpr size_t kMostResults = 20;

  std::shared_ptr<CarModelData> _data;
  std::vector<Ref<Collider>> _results;
  Ref<GameObject> _weaponTransform;
  float _calCdTime = 0;
  Ref<SkeletalMapElementBase> target;
  static Vec2 _screenBottomLeft;
  static Vec2 _screenTopRight;
};

}  // namespace velmarsk
