#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Crowd/CrowdSimulation.h"

namespace velmarsk {

/// A crowd that steps in frames of 1/50 s, with helpers for walkers and walls.
struct CrowdField {
  static constexpr float kFrame = 0.02f;
  /// How far two discs that only touch may seem to overlap, from rounding.
  static constexpr float kTouching = 1e-3f;

  /// An agent of `radius`, for agents and for walls alike, that would like to walk at `velocity` and may.
  Ref<CrowdAgent> Walker(Vec2 position, Vec2 velocity, float radius = 1) {
    const Ref<CrowdAgent> agent = crowd.Agents().Add(position);
    agent->SetRadius(radius);
    agent->SetObstacleRadius(radius);
    agent->SetMaxSpeed(glm::length(velocity));
    agent->SetPreferredVelocity(velocity);
    return agent;
  }

  /// A plain segment in the static group.
  std::shared_ptr<CrowdObstacle> Wall(Vec2 from, Vec2 to, float thickness = 0) {
    auto wall = crowd.ObstaclePool().Take();
    wall->AddVertex(from);
    wall->AddVertex(to);
    wall->SetThickness(thickness);
    crowd.StaticObstacles().Add(wall);
    return wall;
  }

  /// Schedules and completes `frames` steps, calling `afterEach` after each.
  void Steps(int frames, const std::function<void()>& afterEach = {}) {
    for (int i = 0; i < frames; ++i) {
      crowd.Schedule(kFrame);
      crowd.Complete();
      if (afterEach) {
        afterEach();
      }
    }
  }

  /// Runs like Steps, and returns the smallest gap between the discs of any two of `agents` before and after each step.
  float RunMeasuringGaps(const std::vector<Ref<CrowdAgent>>& agents, int frames) {
    float smallest = INFINITY;
    const auto measure = [&] {
      for (size_t i = 0; i < agents.size(); ++i) {
        for (size_t j = i + 1; j < agents.size(); ++j) {
          const float centres = glm::distance(agents[i]->Position(), agents[j]->Position());
          smallest = std::min(smallest, centres - agents[i]->Radius() - agents[j]->Radius());
        }
      }
    };
    measure();
    Steps(frames, measure);
    return smallest;
  }

  CrowdSimulation crowd;
};

class CrowdTest : public ::testing::Test, public CrowdField {};

}  // namespace velmarsk
