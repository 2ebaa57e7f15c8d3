#include "Engine/Crowd/CrowdSolver.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Crowd/CrowdObstacleGroup.h"
#include "Engine/Crowd/VelocityProgram.h"

namespace velmarsk::crowd {
namespace {

/// Shorter than this, an offset has no direction to speak of.
constexpr float kTiny = 1e-6f;
/// How far, in radians, an agent turns its velocity relative to another's to tell which way to pass it.
constexpr float kKeepRight = 0.02f;
const float kKeepRightCosine = std::cos(kKeepRight);
const float kKeepRightSine = std::sin(kKeepRight);
/// No side of an obstacle is cut into more pieces than this, whatever its length.
constexpr int kMostPieces = 1024;

Vec2 LeftOf(Vec2 direction) {
  return {-direction.y, direction.x};
}

/// The planes of velocities v with Dot(v, normal) >= offset, for a unit normal.
HalfPlane AtLeast(Vec2 normal, float offset) {
  return {normal * offset, Vec2(normal.y, -normal.x)};
}

double TwiceSignedArea(const std::vector<Vec2>& vertices) {
  double area = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 a = vertices[i];
    const Vec2 b = vertices[(i + 1) % vertices.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return area;
}

/// The scratch room of one slice of agents, which keeps its size from agent to agent.
struct Scratch {
  std::vector<HalfPlane> planes;
  std::vector<HalfPlane> projected;
  std::vector<uint32_t> segments;
  std::vector<std::pair<float, uint32_t>> neighbours;
};

class AgentSolver {
 public:
  AgentSolver(const StepInput& input, Scratch& scratch) : _input(input), _scratch(scratch) {}

  AgentOutcome Solve(uint32_t index);

 private:
  void AddObstaclePlanes(const AgentState& agent);
  void AddSegmentPlane(const AgentState& agent, const Segment& segment);
  void FindNeighbours(uint32_t index, const AgentState& agent);
  void AddAgentPlane(uint32_t index, const AgentState& agent, uint32_t otherIndex);

  const StepInput& _input;
  Scratch& _scratch;
};

AgentOutcome AgentSolver::Solve(uint32_t index) {
  const AgentState& agent = _input.agents[index];
  if (!agent.navigates) {
    return {agent.position, Vec2(0)};
  }
  _scratch.planes.clear();
  AddObstaclePlanes(agent);
  const size_t obstaclePlanes = _scratch.planes.size();
  FindNeighbours(index, agent);
  for (const auto& [distanceSquared, other] : _scratch.neighbours) {
    AddAgentPlane(index, agent, other);
  }

  Vec2 velocity(0);
  const size_t met = NearestVelocity(_scratch.planes, agent.maxSpeed, agent.preferredVelocity, velocity);
  if (met < _scratch.planes.size()) {
    LeastBrokenVelocity(_scratch.planes, obstaclePlanes, met, agent.maxSpeed, velocity, _scratch.projected);
  }
  return {agent.position + velocity * _input.seconds, velocity};
}

void AgentSolver::AddObstaclePlanes(const AgentState& agent) {
  const float horizon = std::max(_input.settings.obstacleTimeHorizon, _input.seconds);
  const float reach = agent.maxSpeed * horizon + agent.obstacleRadius;
  const Box near{agent.position - Vec2(reach), agent.position + Vec2(reach)};
  for (const SegmentLayout* layout : _input.obstacles) {
    // A long segment is in several cells, and is considered once, in the order of the layout.
    std::vector<uint32_t>& found = _scratch.segments;
    found.clear();
    layout->grid.ForEachNear(near, [&](uint32_t segment) { found.push_back(segment); });
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (const uint32_t segment : found) {
      if ((layout->segments[segment].layers & agent.layers) != 0) {
        AddSegmentPlane(agent, layout->segments[segment]);
      }
    }
  }
}

// The velocities that reach a segment within the horizon form a cone from the origin over the wall shrunk by the
// horizon, cut off near the origin: a convex set. The plane kept is the one that bounds it where it is nearest to the
// agent's velocity, which leaves the agent the most room near what it is doing.
void AgentSolver::AddSegmentPlane(const AgentState& agent, const Segment& segment) {
  const Vec2 a = segment.from - agent.position;
  const Vec2 b = segment.to - agent.position;
  const Vec2 side = b - a;
  if (segment.oneSided && Cross(side, -a) < 0) {
    // Behind its face, which is free to walk out of.
    return;
  }
  const float radius = agent.obstacleRadius + segment.halfThickness;
  const float lengthSquared = glm::dot(side, side);
  const float t = lengthSquared > 0 ? std::clamp(glm::dot(-a, side) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  const Vec2 nearest = a + side * t;
  const float distanceSquared = glm::dot(nearest, nearest);
  // No shorter than the step, or a long step could carry the agent through before the wall is near enough to count.
  const float horizon = std::max(_input.settings.obstacleTimeHorizon, _input.seconds);
  const float reach = agent.maxSpeed * horizon + radius;
  if (distanceSquared > reach * reach) {
    return;
  }
  const float distance = std::sqrt(distanceSquared);

  if (distanceSquared <= radius * radius) {
    // Touching already: it may go along or away, but no further in.
    Vec2 away(0);
    if (distance > kTiny) {
      away = -nearest / distance;
    } else if (lengthSquared > 0) {
      // On the line itself: a face keeps it on its own side, and a plain wall on the side that it has not yet
      // crossed to.
      const Vec2 left = LeftOf(side) / std::sqrt(lengthSquared);
      away = segment.oneSided || glm::dot(left, agent.preferredVelocity) <= 0 ? left : -left;
    } else {
      // On a wall that is a point: any way out will do, so let it go its own way.
      away = Normalized(agent.preferredVelocity);
      if (away == Vec2(0)) {
        away = Vec2(1, 0);
      }
    }
    _scratch.planes.push_back(AtLeast(away, 0));
    return;
  }

  // Over the unit normals m with the whole wall beyond Dot(x, m) = radius, the clearance of the velocity v from the
  // plane Dot(v, m) <= (min(Dot(a, m), Dot(b, m)) - radius) / horizon is greatest at one of these candidates: where
  // either end alone is best, where the ends are level, or at a tangent from the origin to an end.
  const float inverse = 1 / horizon;
  const Vec2 velocity = agent.velocity;
  const float tolerance = 1e-5f * (std::sqrt(glm::dot(a, a)) + std::sqrt(glm::dot(b, b)) + radius);
  Vec2 best = nearest / distance;
  float bestClearance = -std::numeric_limits<float>::infinity();
  const auto consider = [&](Vec2 normal) {
    if (normal == Vec2(0)) {
      return;
    }
    const float lowest = std::min(glm::dot(a, normal), glm::dot(b, normal));
    if (lowest < radius - tolerance) {
      return;
    }
    const float clearance = (lowest - radius) * inverse - glm::dot(velocity, normal);
    if (clearance > bestClearance) {
      best = normal;
      bestClearance = clearance;
    }
  };
  consider(nearest / distance);
  consider(Normalized(a * inverse - velocity));
  consider(Normalized(b * inverse - velocity));
  if (lengthSquared > 0) {
    const Vec2 across = LeftOf(side) / std::sqrt(lengthSquared);
    consider(across);
    consider(-across);
  }
  for (const Vec2& end : {a, b}) {
    const float length = std::sqrt(glm::dot(end, end));
    if (length <= radius) {
      continue;
    }
    const Vec2 toward = end / length;
    const float cosine = radius / length;
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    consider(toward * cosine + LeftOf(toward) * sine);
    consider(toward * cosine - LeftOf(toward) * sine);
  }
  const float lowest = std::min(glm::dot(a, best), glm::dot(b, best));
  _scratch.planes.push_back(AtLeast(-best, -std::max(0.0f, (lowest - radius) * inverse)));
}

void AgentSolver::FindNeighbours(uint32_t index, const AgentState& agent) {
  using Candidate = std::pair<float, uint32_t>;
  std::vector<Candidate>& nearest = _scratch.neighbours;
  nearest.clear();
  const size_t most = static_cast<size_t>(_input.settings.maxNeighbours);
  // Points never overlap, so a point among points has nobody to avoid; skipping the search changes no outcome.
  if (most == 0 || agent.radius + _input.largestRadius <= 0) {
    return;
  }
  const float range = _input.settings.neighbourDistance;
  const Box near{agent.position - Vec2(range), agent.position + Vec2(range)};
  _input.agentGrid.ForEachNear(near, [&](uint32_t otherIndex) {
    const AgentState& other = _input.agents[otherIndex];
    if (otherIndex == index || (other.layers & ~agent.ignoredLayers) == 0 || agent.radius + other.radius <= 0) {
      // Two points never overlap, so they have nothing to avoid.
      return;
    }
    const Vec2 offset = other.position - agent.position;
    const Candidate candidate{glm::dot(offset, offset), otherIndex};
    if (candidate.first >= range * range || (nearest.size() == most && !(candidate < nearest.back()))) {
      return;
    }
    // Nearest first, and the lower index first among those as near, so that the order is that of the agents alone.
    nearest.insert(std::ranges::upper_bound(nearest, candidate), candidate);
    if (nearest.size() > most) {
      nearest.pop_back();
    }
  });
}

// The velocity obstacle of two discs is the cone from the origin over their relative position, cut off by the disc
// that they would close within the horizon. The plane is that which bounds it nearest to their relative velocity,
// moved by this agent's share of the way out.
void AgentSolver::AddAgentPlane(uint32_t index, const AgentState& agent, uint32_t otherIndex) {
  const AgentState& other = _input.agents[otherIndex];
  const Vec2 position = other.position - agent.position;
  const Vec2 velocity = agent.velocity - other.velocity;
  const float radius = agent.radius + other.radius;
  const float radiusSquared = radius * radius;
  const float distanceSquared = glm::dot(position, position);
  // Half the way out when the other does its half, all of it when the other does not steer round this one.
  const bool shared = other.navigates && other.maxSpeed > 0 && (agent.layers & ~other.ignoredLayers) != 0;
  const float share = shared ? 0.5f : 1.0f;

  Vec2 direction(0);
  Vec2 change(0);
  if (distanceSquared > radiusSquared) {
    const float inverse = 1 / std::max(_input.settings.timeHorizon, _input.seconds);
    // The point of the boundary is picked as if the relative velocity were turned a little counter-clockwise round
    // the centre of the cut-off disc. So two agents that meet head on, for whom one point of the disc is as near as
    // another, both keep to their right instead of slowing down before each other for ever. The plane still bounds
    // the obstacle, so no safety is lost.
    const Vec2 cutoff = position * inverse;
    const Vec2 straight = velocity - cutoff;
    const Vec2 fromCutoff(kKeepRightCosine * straight.x - kKeepRightSine * straight.y,
                          kKeepRightSine * straight.x + kKeepRightCosine * straight.y);
    const Vec2 seen = cutoff + fromCutoff;
    const float cutoffSquared = glm::dot(fromCutoff, fromCutoff);
    const float along = glm::dot(fromCutoff, position);
    Vec2 boundary(0);
    if (along < 0 && along * along > radiusSquared * cutoffSquared) {
      // Nearest to the cut-off disc.
      const Vec2 unit = fromCutoff / std::sqrt(cutoffSquared);
      direction = Vec2(unit.y, -unit.x);
      boundary = cutoff + unit * (radius * inverse);
    } else {
      // Nearest to one of the sides of the cone, which run through the origin.
      const float leg = std::sqrt(distanceSquared - radiusSquared);
      if (Cross(position, fromCutoff) > 0) {
        direction =
            Vec2(position.x * leg - position.y * radius, position.x * radius + position.y * leg) / distanceSquared;
      } else {
        direction =
            -Vec2(position.x * leg + position.y * radius, -position.x * radius + position.y * leg) / distanceSquared;
      }
      boundary = direction * glm::dot(seen, direction);
    }
    change = boundary - velocity;
  } else {
    // Overlapping already: part within this step.
    const float inverse = 1 / _input.seconds;
    const Vec2 fromCutoff = velocity - position * inverse;
    const float length = std::sqrt(glm::dot(fromCutoff, fromCutoff));
    Vec2 unit(0);
    if (length > kTiny) {
      unit = fromCutoff / length;
    } else {
      // On top of each other and alike: the order of the agents picks the ways, opposite ones.
      unit = Vec2(index < otherIndex ? -1.0f : 1.0f, 0);
    }
    direction = Vec2(unit.y, -unit.x);
    change = unit * (radius * inverse - length);
  }
  _scratch.planes.push_back({agent.velocity + change * share, direction});
}

}  // namespace

void SegmentLayout::Lay(const CrowdObstacleGroup& group, float cellSize) {
  segments.clear();
  std::vector<Box> boxes;
  for (const std::shared_ptr<CrowdObstacle>& obstacle : group.Obstacles()) {
    if (!obstacle->Blocks(~CrowdLayers{0})) {
      continue;
    }
    const std::vector<Vec2>& vertices = obstacle->Vertices();
    const bool polygon = obstacle->IsClosed() && vertices.size() >= 3;
    const double area = polygon ? TwiceSignedArea(vertices) : 0;
    const bool oneSided = polygon && !obstacle->IsEdge() && area != 0;
    // Faces look left, and a counter-clockwise polygon has its inside on the left of each side.
    const bool reversed = oneSided && (area > 0) != obstacle->IsInverted();
    const float halfThickness = obstacle->Thickness() / 2;
    const size_t sides = polygon ? vertices.size() : vertices.size() - 1;
    for (size_t i = 0; i < sides; ++i) {
      Vec2 from = vertices[i];
      Vec2 to = vertices[(i + 1) % vertices.size()];
      if (reversed) {
        std::swap(from, to);
      }
      const float most = obstacle->MaxSegmentLength();
      const int pieces = most > 0 ? std::clamp(CeilToInt(glm::length(to - from) / most), 1, kMostPieces) : 1;
      for (int piece = 0; piece < pieces; ++piece) {
        const Vec2 start = piece == 0 ? from : Lerp(from, to, static_cast<float>(piece) / pieces);
        const Vec2 end = piece + 1 == pieces ? to : Lerp(from, to, static_cast<float>(piece + 1) / pieces);
        segments.push_back({start, end, halfThickness, obstacle->Layers(), oneSided});
        boxes.push_back({glm::min(start, end) - Vec2(halfThickness), glm::max(start, end) + Vec2(halfThickness)});
      }
    }
  }
  grid.Build(boxes, cellSize, 4 * boxes.size() + 64);
}

void StepInput::LayAgents() {
  largestRadius = 0;
  for (const AgentState& agent : agents) {
    largestRadius = std::max(largestRadius, agent.radius);
  }
  // A crowd of points searches for no neighbours, so it needs no grid of them.
  std::vector<Box> boxes;
  if (largestRadius > 0) {
    boxes.reserve(agents.size());
    for (const AgentState& agent : agents) {
      boxes.push_back({agent.position, agent.position});
    }
  }
  agentGrid.Build(boxes, settings.neighbourDistance, 4 * boxes.size() + 64);
}

void SolveAgents(const StepInput& input, size_t begin, size_t end, std::span<AgentOutcome> outcomes) {
  Scratch scratch;
  AgentSolver solver(input, scratch);
  for (size_t i = begin; i < end; ++i) {
    outcomes[i] = solver.Solve(static_cast<uint32_t>(i));
  }
}

}  // namespace velmarsk::crowd
