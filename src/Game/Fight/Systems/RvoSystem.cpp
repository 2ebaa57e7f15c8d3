/*
 * Feeds a battle's crowd simulation with agents and walls and drives its steps in two halves:
 * OnLateUpdate schedules, the next OnUpdate completes. Fence walls sit in two places, the
 * simulation's static obstacles and `_bossFenceObstaclesList`; the second list tells them from map
 * walls, so that KilledBoss removes just the fence. Rectangles for the fence come from the
 * obstacle pool, while moving blocks are created fresh and handed to the caller.
 */
#include "Game/Fight/Systems/RvoSystem.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Time.h"
#include "Game/Fight/FightManager.h"

namespace velmarsk {
namespace {

// The walls round a rectangle: one unit thick and high, on the ground.
constexpr float kRectThickness = 1;
constexpr float kRectHeight = 1;
// A solid block that moves: half a unit thick, two high, just off the ground, cut every 10 units.
constexpr float kBlockBaseline = 0.1f;
constexpr float kBlockThickness = 0.5f;
constexpr float kBlockHeight = 2;
constexpr float kBlockSegment = 10;

}  // namespace

RvoSystem::RvoSystem(FightManager& manager) : IFightSystem(manager) {
  EventCenter::Instance().On(EventId::KilledBoss, {this, &RvoSystem::ClearBossFenceStaticObstacleList});
}

// Covers a system destroyed without Release, whose callback would otherwise point into a dead
// object.
RvoSystem::~RvoSystem() {
  EventCenter::Instance().Off(EventId::KilledBoss, {this, &RvoSystem::ClearBossFenceStaticObstacleList});
}

void RvoSystem::OnUpdate() {
  // A step scheduled before a pause stays pending until the first tick after it, or until Release.
  if (!Manager.IsPause) {
    ORCATryComplete();
  }
}

void RvoSystem::OnLateUpdate() {
  if (!Manager.IsPause) {
    ORCASchedule();
  }
}

void RvoSystem::Release() {
  EventCenter::Instance().Off(EventId::KilledBoss, {this, &RvoSystem::ClearBossFenceStaticObstacleList});
  // A step in flight still reads the agents: finish it first.
  ORCATryComplete();
  _simulation.Agents().Clear();
  _bossFenceObstaclesList.clear();
  // Holds the map walls as well as the fence, so both go.
  _simulation.StaticObstacles().Clear();
}

Ref<CrowdAgent> RvoSystem::AddAgent(Vec3 position, float /*radius*/, int layer, int ignoreLayer,
                                    bool navigationEnabled) {
  // The battle's agents are points, whatever the caller asks: they keep off the walls and the fence, not each other.
  Ref<CrowdAgent> agent = _simulation.Agents().Add(Vec2(position.x, position.y));
  agent->SetRadius(0);
  agent->SetObstacleRadius(0);
  agent->SetPreferredVelocity(Vec2(0));
  agent->SetLayers(static_cast<CrowdLayers>(layer));
  agent->SetIgnoredLayers(static_cast<CrowdLayers>(ignoreLayer));
  agent->SetNavigationEnabled(navigationEnabled);
  return agent;
}

void RvoSystem::RemoveAgent(const Ref<CrowdAgent>& agent) {
  _simulation.Agents().Remove(agent);
}

void RvoSystem::AddRectObstacle(Vec3 center, float width, float height, int orcaLayer) {
  // With y pointing up, centre (10, 20), width 8 and height 6 give the corners (6, 23) and (14,
  // 17).
  AddRectObstacle(Vec2(center.x - width / 2, center.y + height / 2), Vec2(center.x + width / 2, center.y - height / 2),
                  orcaLayer);
}

void RvoSystem::AddRectObstacle(Vec2 leftTop, Vec2 rightBottom, int orcaLayer) {
  const float left = leftTop.x;
  const float top = leftTop.y;
  const float right = rightBottom.x;
  const float bottom = rightBottom.y;
  // Top, left, bottom and right, each directed so that together they run clockwise with y up. Each
  // side becomes a wall of its own with two points, not part of one closed shape.
  const Vec2 edges[4][2] = {{{left, top}, {right, top}},
                            {{left, bottom}, {left, top}},
                            {{right, bottom}, {left, bottom}},
                            {{right, top}, {right, bottom}}};
  std::vector<std::shared_ptr<CrowdObstacle>> walls;
  for (const auto& edge : edges) {
    std::shared_ptr<CrowdObstacle> wall = _simulation.ObstaclePool().Take();
    wall->AddVertex(edge[0]);
    wall->AddVertex(edge[1]);
    // Every property below is set again, since a wall from the pool may have served before.
    wall->SetLayers(static_cast<CrowdLayers>(orcaLayer));
    wall->SetCollisionEnabled(true);
    wall->SetThickness(kRectThickness);
    wall->SetHeight(kRectHeight);
    wall->SetBaseline(0);
    wall->SetEdge(false);
    walls.push_back(std::move(wall));
  }
  AddBossFenceStaticObstacleList(walls);
}

// Walls passed here go to the pool once the fence is cleared, so the caller must not go on using
// them after that.
void RvoSystem::AddBossFenceStaticObstacleList(const std::vector<std::shared_ptr<CrowdObstacle>>& obstacles) {
  for (const auto& obstacle : obstacles) {
    _simulation.StaticObstacles().Add(obstacle);
    _bossFenceObstaclesList.push_back(obstacle);
  }
}

void RvoSystem::AddMapStaticObstacleList(const std::vector<std::shared_ptr<CrowdObstacle>>& obstacles) {
  for (const auto& obstacle : obstacles) {
    _simulation.StaticObstacles().Add(obstacle);
  }
}

void RvoSystem::ClearBossFenceStaticObstacleList() {
  for (const auto& obstacle : _bossFenceObstaclesList) {
    _simulation.StaticObstacles().Remove(obstacle);
    // AddRectObstacle only appends its two corners to a pooled wall, so old ones must not be left
    // in it.
    obstacle->ClearVertices();
    // Back to the spares, for the next boss's walls.
    _simulation.ObstaclePool().Give(obstacle);
  }
  _bossFenceObstaclesList.clear();
}

std::shared_ptr<CrowdObstacle> RvoSystem::AddDynamicRectObstacle(Vec3 center, float width, float height,
                                                                 int orcaLayer) {
  auto block = std::make_shared<CrowdObstacle>();
  const float halfWidth = width / 2;
  const float halfHeight = height / 2;
  // Counter-clockwise from the lower left: centre (0, 0), width 4 and height 2 give (-2, -1), (2,
  // -1), (2, 1), (-2, 1).
  block->AddVertex(Vec2(center.x - halfWidth, center.y - halfHeight));
  block->AddVertex(Vec2(center.x + halfWidth, center.y - halfHeight));
  block->AddVertex(Vec2(center.x + halfWidth, center.y + halfHeight));
  block->AddVertex(Vec2(center.x - halfWidth, center.y + halfHeight));
  block->SetClosed(true);
  block->SetInverted(false);
  block->SetMaxSegmentLength(kBlockSegment);
  block->SetLayers(static_cast<CrowdLayers>(orcaLayer));
  block->SetCollisionEnabled(true);
  block->SetBaseline(kBlockBaseline);
  block->SetThickness(kBlockThickness);
  block->SetHeight(kBlockHeight);
  block->SetEdge(false);
  _simulation.DynamicObstacles().Add(block);
  return block;
}

void RvoSystem::ORCASchedule() {
  _simulation.Schedule(Time::Delta());
}

void RvoSystem::ORCATryComplete() {
  // Release and the first frame may come with no step scheduled.
  if (_simulation.IsPending()) {
    _simulation.Complete();
  }
}

}  // namespace velmarsk
