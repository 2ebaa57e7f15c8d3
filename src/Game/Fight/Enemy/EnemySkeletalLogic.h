#pragma once

#include <string_view>

#include "Engine/Base/Action.h"
#include "Game/Fight/Enemy/CommonEnemyLogic.h"
#include "Game/Fight/Enemy/EnemySkeletalModelBase.h"

namespace velmarsk {

/// The logic of a skeletal enemy: a gentler squash, the white flash of a hit, the run clip while it walks, and the
/// "Die" clip.
class EnemySkeletalLogic : public LogicOf<EnemySkeletalModelBase, CommonEnemyLogic> {
 public:
  float XScaleMultiplierStep1() const override { return 0.98f; }
  float YScaleMultiplierStep1() const override { return 1.05f; }
  float XScaleMultiplierStep2() const override { return 1; }
  float YScaleMultiplierStep2() const override { return 0.98f; }
  float XScaleMultiplierStep3() const override { return 0.98f; }
  float YScaleMultiplierStep3() const override { return 1.05f; }
  /// The body's original scale.
  Vec3 HurtInitialScale() const override { return OriginalScale; }
  void SetFlipX(bool isFlip) override;
  void SetSortOrder(int order) override;
  /// The view's hit point when it has one.
  Ref<GameObject> GetHitPoint() const override;
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;

  /// White for 0.1 s of game time, paused battle or not.
  void PlayHurtState();
  /// "Die", then `onComplete`, on the layer "Enemy".
  void ShowDieAnimation(const std::shared_ptr<AbstractWeapon>& weapon, Action onComplete);
  void PlayAnimation(std::string_view name, bool loop);
  void AddPlayAnimation(std::string_view name, bool loop);

 protected:
  /// Movement, then "Run" while the enemy walks and no other action plays.
  void OnPauseUpdate() override;
  void InitShow() override;

 private:
  bool _isInit = false;
};

}  // namespace velmarsk
