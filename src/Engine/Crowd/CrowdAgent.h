#pragma once

#include <cstdint>

#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Math.h"

namespace velmarsk {

/// Bit flags. An agent steers round another only when the other occupies a layer that the first does not ignore, and
/// an obstacle blocks the agents whose layers it shares.
using CrowdLayers = uint32_t;

/// One walker of a CrowdSimulation, made by its agent group. The game says which way it would like to go (the preferred
/// velocity) and how fast it may go; each step picks the velocity nearest to that which keeps it clear of the agents
/// and obstacles around, and moves it. What is set here is read when a step is scheduled, and the step's position and
/// velocity are written back when it is completed. A setter throws for a number that is not finite and of a sane size.
///
/// At first an agent is a point on layer 1 that ignores nothing, navigates and has no speed.
class CrowdAgent : public Tracked {
 public:
  Vec2 Position() const { return _position; }
  /// Puts it there at once. A step in flight then leaves this agent where it was put.
  void SetPosition(Vec2 position);
  /// That of the last step; zero at first, and for an agent that does not navigate.
  Vec2 Velocity() const { return _velocity; }

  /// Other agents keep this far from its centre, and their own radius further. With 0, a point, it may pass through
  /// other points, which have no room to share.
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  /// Obstacles keep this far from its centre, and half their thickness further.
  float ObstacleRadius() const { return _obstacleRadius; }
  void SetObstacleRadius(float radius);

  Vec2 PreferredVelocity() const { return _preferredVelocity; }
  void SetPreferredVelocity(Vec2 velocity);
  /// Units a second. With 0 it stays where it is, and those around it go round it alone.
  float MaxSpeed() const { return _maxSpeed; }
  void SetMaxSpeed(float speed);

  CrowdLayers Layers() const { return _layers; }
  void SetLayers(CrowdLayers layers) { _layers = layers; }
  CrowdLayers IgnoredLayers() const { return _ignoredLayers; }
  void SetIgnoredLayers(CrowdLayers layers) { _ignoredLayers = layers; }

  /// One that does not navigate is never moved by a step, but others still steer round it.
  bool IsNavigationEnabled() const { return _navigationEnabled; }
  void SetNavigationEnabled(bool enabled) { _navigationEnabled = enabled; }

 private:
  friend class CrowdAgentGroup;
  friend class CrowdSimulation;

  explicit CrowdAgent(Vec2 position);

  Vec2 _position;
  Vec2 _velocity{0};
  float _radius = 0;
  float _obstacleRadius = 0;
  Vec2 _preferredVelocity{0};
  float _maxSpeed = 0;
  CrowdLayers _layers = 1;
  CrowdLayers _ignoredLayers = 0;
  bool _navigationEnabled = true;
  /// Counts the calls of SetPosition, so that a step in flight can tell that it has been overtaken.
  uint32_t _placements = 0;
};

}  // namespace velmarsk
