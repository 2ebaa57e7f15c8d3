#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Crowd/CrowdObstacle.h"

namespace velmarsk {

/// Obstacles that a CrowdSimulation lays out together. It has two: a static group, whose layout it keeps from step to
/// step until something in the group changes, and a dynamic group, which it lays out again for every step; they block
/// alike. An obstacle is in one group at most, and a step treats a group's obstacles in the order of adding.
class CrowdObstacleGroup {
 public:
  CrowdObstacleGroup() = default;
  ~CrowdObstacleGroup();
  CrowdObstacleGroup(const CrowdObstacleGroup&) = delete;
  CrowdObstacleGroup& operator=(const CrowdObstacleGroup&) = delete;

  /// Adding one that is here already changes nothing; one of another group throws.
  void Add(std::shared_ptr<CrowdObstacle> obstacle);
  /// One that is not here is left alone.
  void Remove(const std::shared_ptr<CrowdObstacle>& obstacle);
  void Clear();

  const std::vector<std::shared_ptr<CrowdObstacle>>& Obstacles() const { return _obstacles; }
  /// Rises with every change to the group and to the obstacles in it.
  uint64_t Revision() const { return _revision; }

 private:
  friend class CrowdObstacle;

  void Changed() { ++_revision; }

  std::vector<std::shared_ptr<CrowdObstacle>> _obstacles;
  uint64_t _revision = 0;
};

/// Spare obstacles, so that walls put up and taken down again and again, such as a fence round a boss, reuse their
/// storage.
class CrowdObstaclePool {
 public:
  /// One with no vertices and the settings of a new obstacle.
  std::shared_ptr<CrowdObstacle> Take();
  /// Keeps it for a later Take; whoever gives it back lets go of it. Throws for none, for one that is still in a
  /// group, and for one that is here already.
  void Give(std::shared_ptr<CrowdObstacle> obstacle);
  size_t Spares() const { return _spares.size(); }

 private:
  std::vector<std::shared_ptr<CrowdObstacle>> _spares;
};

}  // namespace velmarsk
