#pragma once

#include "Game/Fight/Bullet/CommonBulletLogic.h"
#include "Game/Fight/Bullet/SkeletalBulletBase.h"

namespace velmarsk {

/// Plays the in and out clips of a skeletal bullet.
class SkeletalBulletLogic : public LogicOf<SkeletalBulletBase, CommonBulletLogic> {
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
