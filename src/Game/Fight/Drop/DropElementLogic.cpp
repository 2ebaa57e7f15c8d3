/*
 * Runs the flight of a collected pickup frame by frame. StartCollectFly sets hasOwn, and from then
 * on each unpaused tick calls UpdateFlyElement, which fixes a line away from the role, follows it,
 * then homes in on the role's current position. Enabling and disabling both reset the flags, so a
 * pooled object does not resume an old flight.
 */
#include "Game/Fight/Drop/DropElementLogic.h"

#include <algorithm>

#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/IDropItem.h"
#include "Game/Fight/FightManager.h"

namespace velmarsk {
namespace {

float SquaredDistance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return glm::dot(d, d);
}

}  // namespace

void DropElementLogic::OnBase() {
  LogicOf::OnBase();
}

void DropElementLogic::OnEnabled() {
  LogicOf::OnEnabled();
  Init();
}

void DropElementLogic::OnDisabled() {
  LogicOf::OnDisabled();
  Init();
}

void DropElementLogic::StartCollectFly() {
  if (dropItem) {
    // With the collider off, the drop cannot be touched again on its way.
    dropItem->SetCollierEnable(false);
  }
  hasOwn = true;
}

void DropElementLogic::Init() {
  hasOwn = false;
  isMovingAway = false;
  isMovingToPlayer = false;
}

void DropElementLogic::OnPauseUpdate() {
  LogicOf::OnPauseUpdate();
  if (hasOwn) {
    UpdateFlyElement();
  }
}

void DropElementLogic::UpdateFlyElement() {
  player = FightManager::Instance().GetMainRole();
  if (!player || !player->GetGameObject()) {
    return;
  }
  const Vec2 rolePosition(player->GetGameObject()->Position());
  const float delta = Time::Delta();
  Vec3 position = _view->Position();

  if (!isMovingAway && !isMovingToPlayer) {
    startPosition = position;
    const bool isNear = SquaredDistance(Vec2(position), rolePosition) < 25;
    reverseDist = isNear ? reverseDistanceShort : reverseDistance;
    reverseDistSquare = reverseDist * reverseDist;
    const Vec2 away = Vec2(position) - rolePosition;
    // A drop right on top of the role has no direction to normalise, so it goes straight up.
    reverseVelocity = glm::dot(away, away) < 9.9999994e-11f ? Vec3(0, 1, 0) : Vec3(glm::normalize(away), 0);
    isMovingAway = true;
  }

  if (isMovingAway) {
    // The fraction is one of squared distances, so the drop slows late: after 12.5 of 25 units it
    // is 156.25 / 625 = 0.25, and the speed is 200 - 195 * 0.25 = 151.25.
    const float t = SquaredDistance(Vec2(position), Vec2(startPosition)) / reverseDistSquare;
    spdFactor = std::clamp(t, 0.0f, 1.0f);
    _spd = t < 0 ? moveAwaySpeed : moveAwaySpeed - (moveAwaySpeed - moveAwaySpeedMin) * spdFactor;
    position += reverseVelocity * _spd * delta;
    _view->SetPosition(position);
    if (SquaredDistance(Vec2(position), Vec2(startPosition)) >= reverseDistSquare) {
      isMovingAway = false;
      isMovingToPlayer = true;
    }
    return;
  }

  if (isMovingToPlayer) {
    _direction = Vec3(Vec2(position) - rolePosition, 0);
    curDistSquare = glm::dot(_direction, _direction);
    _spd = moveSpeed;
    if (curDistSquare < 9) {
      isMovingToPlayer = false;
      hasOwn = false;
      // Taking effect pools the object, which clears this logic's flight; the drop stays alive meanwhile.
      const std::shared_ptr<IDropItem> item = dropItem;
      if (item) {
        item->CollectDone();
        item->PlayEffect();
      }
      return;
    }
    // Beyond 100 units, 10000 when squared, the drop catches up at 2500 instead of 250.
    const float factor = curDistSquare > 10000 ? 2500.0f : _spd;
    position -= glm::normalize(_direction) * factor * delta;
    _view->SetPosition(position);
  }
}

}  // namespace velmarsk
