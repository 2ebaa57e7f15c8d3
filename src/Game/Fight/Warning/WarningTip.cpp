/*
 * Runs a warning from its start to its report: a start stores the aim, takes a marker from the
 * pool or loads one, and registers a battle timer. While a followed target lives, updates refresh
 * the position and the marker. The timer's end reports the last position, then Recycle returns the
 * marker.
 */
#include "Game/Fight/Warning/WarningTip.h"

#include <cmath>

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Fight/Warning/WarningTipBase.h"
#include "Game/Fight/Warning/WarningTipLogic.h"

namespace velmarsk {
namespace {

constexpr std::string_view kMarkerPath = "Prefab/Fight/Effect/";

/// The signed angle in degrees that turns `from` onto `to`, in x and y; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to) {
  if (glm::length(from) == 0 || glm::length(to) == 0) {
    return 0;
  }
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float cosine = glm::clamp(glm::dot(glm::normalize(from), glm::normalize(to)), -1.0f, 1.0f);
  const float angle = glm::degrees(std::acos(cosine));
  // The cross product gives the side: from (0, 1) to (1, 0) it is -1, so the angle is -90,
  // clockwise.
  return from.x * to.y - from.y * to.x >= 0 ? angle : -angle;
}

}  // namespace

WarningTip::WarningTip(FightConst::WarningTypeEnum type, Vec3 bornPosition, float warningTime)
    : _warningType(type), _bornPosition(bornPosition), _warningTime(warningTime) {}

void WarningTip::StartWarningByPosition(Vec3 targetPoint, std::string_view markerName) {
  // Set before the marker is shown, because an arrow is turned by it there.
  _direction = targetPoint - _bornPosition;
  // The point itself, on which a position marker sits, so that whoever waits for the warning strikes there.
  _targetPosition = targetPoint;
  ShowWarningNode(markerName, targetPoint);
  StartTimerCalToEnd();
}

void WarningTip::OnUpdate() {
  if (!IsFollowTarget || _target.expired() || !_targetObject) {
    return;
  }
  _targetPosition = _targetObject->Position();
  // The position is refreshed even without a marker, since the end still reports it.
  if (!_warningNode) {
    return;
  }
  if (_warningType == FightConst::WarningTypeEnum::Position) {
    _warningNode->SetPosition(_targetPosition);
    return;
  }
  // An arrow stays on the boss and turns to keep pointing at the target.
  _direction = _targetPosition - _bornPosition;
  PointAlongDirection();
}

void WarningTip::Recycle() {
  if (_warningTimerId > 0) {
    FightTimerManager::ClearTimer(_warningTimerId);
    _warningTimerId = 0;
  }
  if (_tipLogic) {
    // Detached before pooling, so the idle marker's logic no longer refers to this tip.
    _tipLogic->SetOwnerTip({});
    _tipLogic = {};
  }
  if (_warningNode) {
    PoolManager::Instance().Push(_objName, _warningNode);
    _warningNode = {};
  }
}

void WarningTip::ShowWarningNode(std::string_view markerName, Vec3 position) {
  // A restart gives back the marker of the last start.
  if (_warningNode) {
    // Must precede the change of _objName, as the marker goes back under the name it was taken by.
    PoolManager::Instance().Push(_objName, _warningNode);
    _warningNode = {};
  }
  _objName = std::string(kMarkerPath) + std::string(markerName);
  _warningNode = PoolManager::Instance().Get(_objName);
  if (!_warningNode) {
    if (const AssetPtr<Template> asset = LoadManager::Instance().Load<Template>(_objName)) {
      _warningNode = Instantiate(asset);
    }
  }
  if (!_warningNode) {
    return;
  }
  if (_warningType == FightConst::WarningTypeEnum::Position) {
    _warningNode->SetPosition(position);
  } else {
    _warningNode->SetPosition(_bornPosition);
    PointAlongDirection();
  }
  const Ref<WarningTipBase> view = _warningNode->GetOrAddComponent<WarningTipBase>();
  _tipLogic = view->UILogic<WarningTipLogic>();
  if (_tipLogic) {
    // Needs the tip to be owned by a shared_ptr; otherwise the logic gets an empty pointer.
    _tipLogic->SetOwnerTip(weak_from_this());
  }
}

void WarningTip::PointAlongDirection() {
  // The turn is added to the current rotation, so a reused marker may start at any angle, and a
  // zero direction leaves it as it is.
  _warningNode->SetRotation(_warningNode->Rotation() + SignedAngle(_warningNode->Up(), Vec2(_direction)));
}

void WarningTip::StartTimerCalToEnd() {
  if (_warningTimerId > 0) {
    // Otherwise the earlier timer would end the restarted warning too soon.
    FightTimerManager::ClearTimer(_warningTimerId);
  }
  _warningTimerId = FightTimerManager::Register(_warningTime, {this, &WarningTip::WarningEnd}, 1);
}

void WarningTip::WarningEnd() {
  _warningTimerId = 0;
  OnWarningEnd(_targetPosition);
  Recycle();
}

}  // namespace velmarsk
