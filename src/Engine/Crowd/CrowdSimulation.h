#pragma once

#include <memory>

#include "Engine/Crowd/CrowdAgentGroup.h"
#include "Engine/Crowd/CrowdObstacleGroup.h"
#include "Engine/Crowd/CrowdSettings.h"

namespace velmarsk {

/// Crowd avoidance in the x-y plane: each agent walks at the velocity nearest to the one it would like that keeps it
/// clear of the agents around it and of the obstacles, and leaves the others their share of the room (optimal
/// reciprocal collision avoidance). Agents look only at neighbours found through a grid, so a step costs about the same
/// for each agent however many there are.
///
/// A step runs on the thread pool between two frames. Schedule takes a snapshot of the agents and obstacles and starts
/// it; Complete waits for it and writes the new positions and velocities to the agents, in their order. Meanwhile the
/// game may change anything here on the main thread: the step in flight goes on with its snapshot. Each agent's
/// outcome depends on the snapshot alone, so the same input gives the same positions, to the bit, whatever the number
/// of threads. A small crowd is solved at once on the calling thread.
class CrowdSimulation {
 public:
  explicit CrowdSimulation(const CrowdSettings& settings = {});
  /// Waits for a step in flight, and drops it.
  ~CrowdSimulation();
  CrowdSimulation(const CrowdSimulation&) = delete;
  CrowdSimulation& operator=(const CrowdSimulation&) = delete;

  const CrowdSettings& Settings() const { return _settings; }
  /// From the next step that is scheduled. Throws for the settings that CrowdSettings::Check refuses.
  void SetSettings(const CrowdSettings& settings);

  CrowdAgentGroup& Agents() { return _agents; }
  CrowdObstacleGroup& StaticObstacles() { return _staticObstacles; }
  CrowdObstacleGroup& DynamicObstacles() { return _dynamicObstacles; }
  CrowdObstaclePool& ObstaclePool() { return _obstaclePool; }

  /// Starts a step of `seconds`. One that is still pending is completed first, so that no step is lost and none
  /// overtakes another. A step of no time starts nothing; one that is not finite throws.
  void Schedule(float seconds);
  bool IsPending() const { return _pending; }
  /// Completes the pending step, if there is one. An agent that has been removed meanwhile is skipped, and one that
  /// has been put somewhere (SetPosition) stays there.
  void Complete();

 private:
  struct Step;

  void TakeSnapshot(float seconds);
  void Apply();

  CrowdSettings _settings;
  CrowdAgentGroup _agents;
  CrowdObstacleGroup _staticObstacles;
  CrowdObstacleGroup _dynamicObstacles;
  CrowdObstaclePool _obstaclePool;
  std::unique_ptr<Step> _step;
  bool _pending = false;
};

}  // namespace velmarsk
