/*
 * Binds a skeletal bullet to the skeleton model in its view and reports the end of its out clip.
 * SetBullet copies the clip names from the bullet's attributes, PlayStartAnimation uses the in
 * names, and PlayOutAnimation passes the model a callback that leads to DeadAniDone. The
 * attributes must be complete before SetBullet, as later changes to them do not reach the model.
 */
#include "Game/Fight/Bullet/SkeletalBulletLogic.h"

#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Bullet/BulletSkeletonModel.h"

namespace velmarsk {

void SkeletalBulletLogic::OnBase() {
  LogicOf::OnBase();
}

void SkeletalBulletLogic::SetBullet(const std::shared_ptr<AbstractBullet>& bullet) {
  OwnBullet = bullet;
  SetAssetComponent();
}

// Returns early, leaving the model's present names in place, when the model, the bullet or its
// attributes are absent.
void SkeletalBulletLogic::SetAssetComponent() {
  const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock();
  BulletSkeletonModel* model = _view->bulletSkeletonModel.Get();
  if (!model || !bullet || !bullet->BulletAttribute) {
    return;
  }
  model->AnimationInType = bullet->BulletAttribute->AnimationInType;
  model->AnimationInNames = bullet->BulletAttribute->AnimationInNames;
  model->AnimationOutName = bullet->BulletAttribute->AnimationOutName;
}

// A bullet whose attributes name another resource type plays nothing, even if its view has a
// skeleton model.
void SkeletalBulletLogic::PlayStartAnimation() {
  const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock();
  if (bullet && bullet->BulletAttribute && bullet->BulletAttribute->ResType == AniResType::SkeletalAni &&
      _view->bulletSkeletonModel) {
    _view->bulletSkeletonModel->PlayInAnimation();
  }
}

// False also when the model has no skeleton or no out name; in those cases the callback is never
// handed on, so DeadAniDone will not come from here.
bool SkeletalBulletLogic::PlayOutAnimation() {
  const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock();
  if (!bullet || !bullet->BulletAttribute || bullet->BulletAttribute->ResType != AniResType::SkeletalAni ||
      !_view->bulletSkeletonModel) {
    return false;
  }
  // The clip's end recycles the bullet, which would otherwise wait for ever.
  const std::weak_ptr<AbstractBullet> owner = bullet;
  // Only a weak reference is captured, so the clip cannot prolong the bullet's life.
  return _view->bulletSkeletonModel->PlayOutAnimation({this, [owner] {
                                                         if (const auto ending = owner.lock()) {
                                                           ending->DeadAniDone();
                                                         }
                                                       }});
}

void SkeletalBulletLogic::SetSortLayer(std::string_view layerName) {
  if (_view->bulletSkeletonModel) {
    _view->bulletSkeletonModel->SetSortLayer(layerName);
  }
}

}  // namespace velmarsk
