/*
 * Grows, replaces and recycles the legs of the ring. ResetLegs zeroes the counts and fills the
 * ring through InitialRing and RequestLeg; after that each Leg2D calls back from its own frame,
 * with SetDeployerLeg as it plants or lifts, RemoveLeg to be replaced and RecycleLeg to be pooled.
 * _legList holds legs not yet reported, so one that is still drawn while it retracts may be in
 * neither the list nor the pool.
 */
#include "Game/Fight/Mimic/MimicRoleLogic.h"

#include <algorithm>

#include "Engine/Base/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/Mimic/Leg2D.h"

namespace velmarsk {

void MimicRoleLogic::OnEnabled() {
  _view->SetOnUpdateAction({this, &MimicRoleLogic::OnFrame});
}

void MimicRoleLogic::OnDisabled() {
  _view->StopAllRoutines();
}

void MimicRoleLogic::OnStart() {
  _isStart = true;
  _legPlacerOrigin = Vec3(0);
  for (const Ref<MimicLegBase>& leg : Scene::Instance().FindComponents<MimicLegBase>()) {
    if (leg && leg->Object().IsActiveInHierarchy()) {
      leg->Object().Destroy();
    }
  }
  ResetLegs();
}

void MimicRoleLogic::SetVelocity(Vec3 velocity) {
  _velocity = velocity;
  // The length is squared, so speeds below 1e-5 count as standing. _isToZero lets only the first
  // such call in a row regrow the ring, and before OnStart none is regrown.
  if (glm::dot(velocity, velocity) < 1e-10f) {
    if (!_isToZero) {
      _isToZero = true;
      if (_isStart) {
        // Pooled before ResetLegs, so the new ring takes these legs up again before it
        // instantiates more. Legs already reported are no longer listed and finish retracting by
        // themselves.
        for (const Ref<Leg2D>& leg : _legList) {
          if (leg) {
            RecycleLeg(Ref<GameObject>(leg->Base().Object()));
          }
        }
        _legList.clear();
        ResetLegs();
      }
    }
    return;
  }
  _isToZero = false;
}

void MimicRoleLogic::OnFrame() {
  _legPlacerOrigin = _view->Position() + Normalized(_velocity) * _view->newLegRadius;
}

void MimicRoleLogic::ResetLegs() {
  _legCount = 0;
  // Zero is right although recycled legs never lowered the count: Initialize clears their planted
  // state, and legs already reported had lowered it themselves.
  _deployerLeg = 0;
  _legList.clear();
  _maxLegs = _view->numberOfLegs * _view->partsPerLeg;
  _minimumAnchoredParts = _view->minimumAnchoredLegs * _view->partsPerLeg;
  const Vec2 p = Random::Cosmetic().InsideUnitCircle();
  _velocity = Vec3(p.x, 0, p.y);
  InitialRing();
}

void MimicRoleLogic::InitialRing() {
  const MimicModelBase& view = *_view;
  if (_legCount > _maxLegs - view.partsPerLeg) {
    return;
  }
  Random& random = Random::Cosmetic();
  for (int i = 0; i < view.numberOfLegs; ++i) {
    const float angle = 360.0f / static_cast<float>(view.numberOfLegs) * static_cast<float>(i);
    const Vec3 foot = RingPosition(angle, true);
    const float lifetime = random.Range(view.minLegLifetime, view.maxLegLifetime);
    if (_view->Active()) {
      for (int j = 0; j < view.partsPerLeg; ++j) {
        RequestLeg(foot, angle, random.Range(view.minGrowCoef, view.maxGrowCoef), lifetime);
      }
    }
    if (_legCount >= _maxLegs) {
      return;
    }
  }
}

Vec3 MimicRoleLogic::RingPosition(float angle, bool wide) const {
  const float spread = wide ? 20.0f : 5.0f;
  const float turned = angle + Random::Cosmetic().Range(-spread, spread);
  const Vec2 point = Vec2(_legPlacerOrigin) + DirectionOf(turned) * _view->newLegRadius;
  return {point, 0};
}

void MimicRoleLogic::RequestLeg(Vec3 footPosition, float angle, float growCoef, float lifetime) {
  Ref<GameObject> legObject;
  if (!_availableLegPool.empty()) {
    legObject = _availableLegPool.back();
    _availableLegPool.pop_back();
  }
  if (!legObject) {
    legObject = Instantiate(_view->legPrefab);
    if (!legObject) {
      return;
    }
    legObject->SetPosition(_view->Position());
    legObject->SetRotation(0);
  }
  legObject->SetActive(true);
  const Ref<MimicLegBase> legView = legObject->GetComponent<MimicLegBase>();
  const Ref<Leg2D> leg = legView ? legView->UILogic<Leg2D>() : nullptr;
  if (!leg) {
    return;
  }
  // The angle before RingPosition's random turn is kept, so repeated replacements do not drift
  // round the ring.
  leg->Angle = angle;
  ++_legCount;
  leg->Initialize(footPosition, _view->legResolution, _view->maxLegDistance, growCoef, this, lifetime);
  _legList.push_back(leg);
  legObject->SetParent(Ref<GameObject>(_view->Object()), Keep::World);
}

void MimicRoleLogic::RemoveLeg(Leg2D& leg) {
  std::erase_if(_legList, [&leg](const Ref<Leg2D>& listed) { return !listed || &*listed == &leg; });
  const MimicModelBase& view = *_view;
  // Refills when exactly one place is empty. With 11 places of 2 legs, 22 in all, the first report
  // leaves 21 and requests nothing; the second leaves 20 and requests both legs, at the second
  // one's angle.
  if (_maxLegs - static_cast<int>(_legList.size()) != view.partsPerLeg) {
    return;
  }
  Random& random = Random::Cosmetic();
  const float angle = leg.Angle;
  const Vec3 foot = RingPosition(angle, false);
  const float lifetime = random.Range(view.minLegLifetime, view.maxLegLifetime);
  if (_view->Active()) {
    for (int j = 0; j < view.partsPerLeg; ++j) {
      RequestLeg(foot, angle, random.Range(view.minGrowCoef, view.maxGrowCoef), lifetime);
    }
  }
}

void MimicRoleLogic::RecycleLeg(Ref<GameObject> legObject) {
  if (!legObject) {
    return;
  }
  // A leg pooled twice would be handed to two requests, so it is added only once.
  if (std::find(_availableLegPool.begin(), _availableLegPool.end(), legObject) == _availableLegPool.end()) {
    _availableLegPool.push_back(legObject);
  }
  legObject->SetActive(false);
}

}  // namespace velmarsk
