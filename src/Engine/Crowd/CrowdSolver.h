#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Crowd/CrowdAgent.h"
#include "Engine/Crowd/CrowdGrid.h"
#include "Engine/Crowd/CrowdSettings.h"

namespace velmarsk {
class CrowdObstacleGroup;
}

// One step of the crowd: what it reads, and the work for each agent. Not for use outside this folder.
namespace velmarsk::crowd {

/// An agent as it was when the step was scheduled.
struct AgentState {
  Vec2 position;
  Vec2 velocity;
  Vec2 preferredVelocity;
  float radius;
  float obstacleRadius;
  float maxSpeed;
  CrowdLayers layers;
  CrowdLayers ignoredLayers;
  bool navigates;
};

/// One straight piece of an obstacle's wall.
struct Segment {
  Vec2 from;
  Vec2 to;
  float halfThickness;
  CrowdLayers layers;
  /// Then it blocks only the agents on its left, where its face looks.
  bool oneSided;
};

/// The obstacles of one group as segments, and a grid of them.
struct SegmentLayout {
  std::vector<Segment> segments;
  CrowdGrid grid;

  void Lay(const CrowdObstacleGroup& group, float cellSize);
};

struct StepInput {
  float seconds = 0;
  CrowdSettings settings;
  std::vector<AgentState> agents;
  CrowdGrid agentGrid;
  /// The largest radius of any agent: an agent of no radius looks for no neighbours when this is 0 too.
  float largestRadius = 0;
  std::array<const SegmentLayout*, 2> obstacles{};

  /// Fills the grid of agents from their positions, and finds the largest radius.
  void LayAgents();
};

struct AgentOutcome {
  Vec2 position;
  Vec2 velocity;
};

/// Solves the agents from `begin` to `end`. It reads `input` and writes their outcomes only, so slices may run at once
/// on different threads, and an agent's outcome does not depend on how the agents were sliced.
void SolveAgents(const StepInput& input, size_t begin, size_t end, std::span<AgentOutcome> outcomes);

}  // namespace velmarsk::crowd
