/*
 * Runs a beam's life: SetLogic binds the line's logic, StartRayShoot begins drawing and damage,
 * and RemoveLine and Recycle end them.
 */
#include "Game/Fight/Bullet/RayBullet.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Bullet/RayBulletBase.h"
#include "Game/Fight/Bullet/RayBulletLogic.h"

namespace velmarsk {

void RayBullet::SetLogic() {
  if (!GameObj) {
    return;
  }
  const Ref<RayBulletBase> view = GameObj->GetOrAddComponent<RayBulletBase>();
  if (const Ref<RayBulletLogic> logic = view->UILogic<RayBulletLogic>()) {
    _rayBulletLogic = logic;
    // Kept twice: BulletLogic serves the code common to all bullets, the typed reference the calls
    // only a ray has.
    BulletLogic = logic;
    BulletLogic->SetBullet(shared_from_this());
  }
}

void RayBullet::StartRayShoot(const std::shared_ptr<ICharacter>& fireEndTarget) {
  // Set before drawing starts, because the line's logic reads its end point from FireEndTarget.
  FireEndTarget = fireEndTarget;
  if (_rayBulletLogic) {
    _rayBulletLogic->StartRay();
  }
  EnterDmgRange(fireEndTarget);
}

void RayBullet::RemoveLine(const std::shared_ptr<ICharacter>& fireEndTarget) {
  ExitDmgRange(fireEndTarget);
  if (_rayBulletLogic) {
    _rayBulletLogic->EndRay();
  }
}

void RayBullet::Recycle() {
  AbstractBullet::Recycle();
  if (_rayBulletLogic) {
    _rayBulletLogic->Recycle();
  }
  FireEndTarget = nullptr;
}

}  // namespace velmarsk
