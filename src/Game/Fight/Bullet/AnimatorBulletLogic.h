#pragma once

#include "Game/Fight/Bullet/AnimatorBulletBase.h"
#include "Game/Fight/Bullet/CommonBulletLogic.h"

namespace velmarsk {

/// Plays the in state of an animator bullet. It never plays its out state (only skeletal bullets do).
class AnimatorBulletLogic : public LogicOf<AnimatorBulletBase, CommonBulletLogic> {
 public:
  void OnBase() override;
  /// Also hands the bullet's animation names to the model.
  void SetBullet(const std::shared_ptr<AbstractBullet>& bullet) override;
  void PlayStartAnimation() override;
  bool PlayOutAnimation() override;
  void SetSortLayer(std::string_view layerName) override;

 private:
  void SetAssetComponent();
};

}  // namespace velmarsk
