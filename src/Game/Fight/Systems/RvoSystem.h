#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Crowd/CrowdSimulation.h"
#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

/// Owns the battle's crowd avoidance. Enemy views steer through their agents, the role stands as an agent that does
/// not move, and maps may add walls. The late tick schedules a step, which runs on the worker threads, and the next
/// frame tick completes it; neither happens while the battle is paused.
class RvoSystem : public IFightSystem {
 public:
  /// Listens to KilledBoss, which takes the boss fences down.
  explicit RvoSystem(FightManager& manager);
  ~RvoSystem() override;

  /// Completes the pending step while the battle runs.
  void OnUpdate() override;
  /// Schedules a step of the scaled frame time while the battle runs.
  void OnLateUpdate() override;
  /// Stops listening, and clears the agents and the static walls. The dynamic walls stay.
  void Release() override;

  /// A new agent. Whatever radius is asked for, it has none, and no obstacle radius; its wished velocity starts at
  /// zero. The caller sets its velocity and speed limit afterwards.
  Ref<CrowdAgent> AddAgent(Vec3 position, float radius, int layer, int ignoreLayer, bool navigationEnabled);
  /// Gives an agent back; an enemy does so at its first kill step.
  void RemoveAgent(const Ref<CrowdAgent>& agent);
  /// Four walls round the rectangle, on `orcaLayer`; they fall when a boss is killed.
  void AddRectObstacle(Vec3 center, float width, float height, int orcaLayer);
  void AddRectObstacle(Vec2 leftTop, Vec2 rightBottom, int orcaLayer);
  void AddBossFenceStaticObstacleList(const std::vector<std::shared_ptr<CrowdObstacle>>& obstacles);
  /// Walls of the map, which stay. Nothing calls it.
  void AddMapStaticObstacleList(const std::vector<std::shared_ptr<CrowdObstacle>>& obstacles);
  void ClearBossFenceStaticObstacleList();
  /// A solid rectangle that moves with its owner. Nothing calls it.
  std::shared_ptr<CrowdObstacle> AddDynamicRectObstacle(Vec3 center, float width, float height, int orcaLayer);
  void ORCASchedule();
  void ORCATryComplete();

 private:
  CrowdSimulation _simulation;
  std::vector<std::shared_ptr<CrowdObstacle>> _bossFenceObstaclesList;
};

}  // namespace velmarsk
