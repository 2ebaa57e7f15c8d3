/*
 * Binds an animator bullet to the keyframe model in its view. SetBullet copies the animation names
 * out of the bullet's attributes, and the play calls later work from those copies, so the
 * attributes must be filled in before the bullet is handed over. The bullet is held weakly, and
 * the methods that need it lock it first and do nothing once it is gone.
 */
#include "Game/Fight/Bullet/AnimatorBulletLogic.h"

#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Bullet/BulletAnimatorModel.h"

namespace velmarsk {

void AnimatorBulletLogic::OnBase() {
  LogicOf::OnBase();
}

void AnimatorBulletLogic::SetBullet(const std::shared_ptr<AbstractBullet>& bullet) {
  OwnBullet = bullet;
  SetAssetComponent();
}

// Without a model, a bullet or its attributes nothing is written, so the model keeps whatever
// names it had before.
void AnimatorBulletLogic::SetAssetComponent() {
  const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock();
  BulletAnimatorModel* model = _view->bulletAnimatorModel.Get();
  if (!model || !bullet || !bullet->BulletAttribute) {
    return;
  }
  model->AnimationInType = bullet->BulletAttribute->AnimationInType;
  model->AnimationInNames = bullet->BulletAttribute->AnimationInNames;
  model->AnimationOutName = bullet->BulletAttribute->AnimationOutName;
}

// The resource type must match as well as the model being there: a bullet of another type starts
// without an in state.
void AnimatorBulletLogic::PlayStartAnimation() {
  const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock();
  if (bullet && bullet->BulletAttribute && bullet->BulletAttribute->ResType == AniResType::Animator &&
      _view->bulletAnimatorModel) {
    _view->bulletAnimatorModel->PlayInAnimation();
  }
}

bool AnimatorBulletLogic::PlayOutAnimation() {
  const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock();
  // Only a bullet of the skeletal kind plays an out state; an animator bullet's ends at once.
  if (!bullet || !bullet->BulletAttribute || bullet->BulletAttribute->ResType != AniResType::SkeletalAni ||
      !_view->bulletAnimatorModel) {
    return false;
  }
  // The callback holds the bullet weakly, so a running animation does not keep it alive; if it is
  // gone by then, DeadAniDone is not called.
  const std::weak_ptr<AbstractBullet> owner = bullet;
  return _view->bulletAnimatorModel->PlayOutAnimation({this, [owner] {
                                                         if (const auto ending = owner.lock()) {
                                                           ending->DeadAniDone();
                                                         }
                                                       }});
}

void AnimatorBulletLogic::SetSortLayer(std::string_view layerName) {
  if (_view->bulletAnimatorModel) {
    _view->bulletAnimatorModel->SetSortLayer(layerName);
  }
}

}  // namespace velmarsk
