/*
 * Keeps each group's list and the obstacles' back pointers in agreement: an obstacle points to a
 * group just while that group lists it. The pool holds spares that are in no group.
 */
#include "Engine/Crowd/CrowdObstacleGroup.h"

#include <algorithm>

#include "Engine/Base/Error.h"

namespace velmarsk {

CrowdObstacleGroup::~CrowdObstacleGroup() {
  // Others may still hold these obstacles, and their next change would call a destroyed group
  // through the pointer.
  Clear();
}

void CrowdObstacleGroup::Add(std::shared_ptr<CrowdObstacle> obstacle) {
  if (!obstacle) {
    throw Error("added no obstacle to a crowd obstacle group");
  }
  if (obstacle->_group == this) {
    return;
  }
  if (obstacle->_group) {
    throw Error("added a crowd obstacle to a second group");
  }
  obstacle->_group = this;
  _obstacles.push_back(std::move(obstacle));
  Changed();
}

void CrowdObstacleGroup::Remove(const std::shared_ptr<CrowdObstacle>& obstacle) {
  if (!obstacle || obstacle->_group != this) {
    return;
  }
  obstacle->_group = nullptr;
  std::erase(_obstacles, obstacle);
  Changed();
}

void CrowdObstacleGroup::Clear() {
  for (const std::shared_ptr<CrowdObstacle>& obstacle : _obstacles) {
    obstacle->_group = nullptr;
  }
  _obstacles.clear();
  Changed();
}

std::shared_ptr<CrowdObstacle> CrowdObstaclePool::Take() {
  if (_spares.empty()) {
    return std::make_shared<CrowdObstacle>();
  }
  std::shared_ptr<CrowdObstacle> obstacle = std::move(_spares.back());
  _spares.pop_back();
  return obstacle;
}

void CrowdObstaclePool::Give(std::shared_ptr<CrowdObstacle> obstacle) {
  if (!obstacle) {
    throw Error("gave no obstacle back to the crowd obstacle pool");
  }
  // Resetting it now would empty a wall that its group still lists.
  if (obstacle->_group) {
    throw Error("gave a crowd obstacle back to the pool while it is in a group");
  }
  // Listed twice, it would later be handed to two takers, who would then change each other's wall.
  if (std::ranges::find(_spares, obstacle) != _spares.end()) {
    throw Error("gave a crowd obstacle back to the pool twice");
  }
  // Reset on the way in, so that Take can hand out a spare as it is.
  obstacle->Reset();
  _spares.push_back(std::move(obstacle));
}

}  // namespace velmarsk
