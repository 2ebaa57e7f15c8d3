/*
 * Breaks sprites on a collision and lets explosive ones spread the damage. The logic receives the
 * collision and calls its view, whose fractured flag makes a sprite break once, whether by a hit
 * or by a neighbour's blast. An explosive breaks like a plain sprite and shows its blast; its
 * logic then breaks the sprites, crates and zombies found in the radius.
 */
#include "Game/Car/Element/SpriteMapElement.h"

#include <unordered_set>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SpriteFracture.h"
#include "Game/Car/CarConst.h"
#include "Game/Car/Element/SkeletalMapElementLogic.h"
#include "Game/Car/Element/SpriteMapElementLow.h"

namespace velmarsk {
namespace {

/// The view of that kind above the collider, with a logic of the kind that may act on it.
template <class TView, class TLogic>
TView* ElementWithLogic(const Collider& collider) {
  const Ref<TView> view = collider.Object().GetComponentInParent<TView>();
  return view && view->template UILogic<TLogic>() ? view.Get() : nullptr;
}

}  // namespace

void SpriteMapElementBase::StartFracture() {
  if (_isFractured) {
    return;
  }
  _isFractured = true;
  // Whatever breaks it, it reacts to nothing more.
  _isTriggered = true;
  EnableDestroyer();
  DisableColliders(triggerGameObject.Get());
  fracturer->Shatter();
  PlaySound();
}

void SpriteMapElementLogic::OnCollisionEnter2D(const Collision& /*collision*/, ItemSplitTrigger& /*relay*/) {
  _view->StartFracture();
}

void SpriteBoomMapElementBase::StartBoom() {
  if (_isFractured) {
    return;
  }
  StartFracture();
  ps->SetActive(true);
}

void SpriteBoomMapElementLogic::OnCollisionEnter2D(const Collision& /*collision*/, ItemSplitTrigger& /*relay*/) {
  // StartBoom returns quietly for a broken sprite, but CollectBoom has no such guard; without this
  // check an explosive already broken by a neighbour would still blast when hit.
  if (_view->IsFractured()) {
    return;
  }
  _view->StartBoom();
  CollectBoom();
}

void SpriteBoomMapElementLogic::CollectBoom() {
  const GameObject& self = _view->Object();
  _results = Physics::CollidersInCircle(Vec2(self.Position()), _view->explosionRadius,
                                        Layer::Named(CarLayer::CarMapItem).Mask());
  // The cap counts colliders, not elements: three elements with seven colliders each give 21, and
  // the last is dropped.
  if (_results.size() > kMostResults) {
    _results.resize(kMostResults);
  }
  // An element has several colliders, and the blast finds its own too.
  std::unordered_set<const Component*> done{_view};
  const Vec2 right = self.Right();
  // The right vector turned a quarter counterclockwise: (1, 0) gives (0, 1). Each zombie gets this
  // same direction, whichever side it stands on.
  const Vec2 up(-right.y, right.x);
  for (const Ref<Collider>& collider : _results) {
    if (!collider) {
      continue;
    }
    if (SpriteMapElementBase* sprite = ElementWithLogic<SpriteMapElementBase, SpriteMapElementLogic>(*collider);
        sprite && done.insert(sprite).second) {
      sprite->StartFracture();
    }
    if (SpriteMapElementLowBase* crate = ElementWithLogic<SpriteMapElementLowBase, SpriteMapElementLowLogic>(*collider);
        crate && done.insert(crate).second) {
      // Asked through the logic, because the view's own StartFracture neither hides the crate nor
      // throws its boards.
      crate->UILogic<SpriteMapElementLowLogic>()->StartFracture();
    }
    if (SkeletalMapElementBase* zombie = ElementWithLogic<SkeletalMapElementBase, SkeletalMapElementLogic>(*collider);
        zombie && done.insert(zombie).second) {
      zombie->UILogic<SkeletalMapElementLogic>()->StartFracture(up, kBlastMagnitude);
    }
  }
}

}  // namespace velmarsk
