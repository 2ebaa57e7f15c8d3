/*
 * Checks each number before storing it, so that a setter that throws leaves the agent as it was.
 */
#include "Engine/Crowd/CrowdAgent.h"

#include "Engine/Crowd/Checks.h"

namespace velmarsk {

CrowdAgent::CrowdAgent(Vec2 position) {
  SetPosition(position);
}

void CrowdAgent::SetPosition(Vec2 position) {
  crowd::RequireSane("agent position", position);
  _position = position;
  // Counted even if the position is the same as before, so that CrowdSimulation::Apply drops both
  // position and velocity of a step in flight.
  ++_placements;
}

void CrowdAgent::SetRadius(float radius) {
  crowd::RequireNotNegative("agent radius", radius);
  _radius = radius;
}

void CrowdAgent::SetObstacleRadius(float radius) {
  crowd::RequireNotNegative("agent obstacle radius", radius);
  _obstacleRadius = radius;
}

void CrowdAgent::SetPreferredVelocity(Vec2 velocity) {
  crowd::RequireSane("agent preferred velocity", velocity);
  _preferredVelocity = velocity;
}

void CrowdAgent::SetMaxSpeed(float speed) {
  crowd::RequireNotNegative("agent maximum speed", speed);
  _maxSpeed = speed;
}

}  // namespace velmarsk
