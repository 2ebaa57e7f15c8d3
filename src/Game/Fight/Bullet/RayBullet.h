#pragma once

#include "Game/Fight/Bullet/AbstractBullet.h"

namespace velmarsk {

class RayBulletLogic;

/// A beam: its target is in its area at once, without a contact, and takes hits by the same clocks.
class RayBullet final : public AbstractBullet {
 public:
  /// Through the object's RayBulletBase.
  void SetLogic() override;
  /// Starts drawing, and the target is in range.
  void StartRayShoot(const std::shared_ptr<ICharacter>& fireEndTarget) override;
  /// The target leaves, and the line ends.
  void RemoveLine(const std::shared_ptr<ICharacter>& fireEndTarget) override;
  /// Also clears and hides the line.
  void Recycle() override;

 private:
  Ref<RayBulletLogic> _rayBulletLogic;
};

}  // namespace velmarsk
