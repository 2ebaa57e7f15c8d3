#include "Engine/Crowd/VelocityProgram.h"

namespace velmarsk::crowd {
namespace {

/// Lines whose directions cross by less than this are taken as parallel.
constexpr float kParallel = 1e-5f;

/// What to look for along a line: the point nearest to a velocity, or the point furthest in a direction.
struct Goal {
  Vec2 target;
  bool isDirection;
};

/// The best point on the line of plane `index` that is within `speed` and inside the planes before it; false when
/// there is none.
bool SolveOnLine(std::span<const HalfPlane> planes, size_t index, float speed, const Goal& goal, Vec2& velocity) {
  const HalfPlane& line = planes[index];
  // Where the line crosses the speed circle.
  const float along = glm::dot(line.point, line.direction);
  const float discriminant = along * along + speed * speed - glm::dot(line.point, line.point);
  if (discriminant < 0) {
    return false;
  }
  const float root = std::sqrt(discriminant);
  float left = -along - root;
  float right = -along + root;

  for (size_t i = 0; i < index; ++i) {
    const HalfPlane& other = planes[i];
    const float denominator = Cross(line.direction, other.direction);
    const float numerator = Cross(other.direction, line.point - other.point);
    if (std::abs(denominator) <= kParallel) {
      if (numerator < 0) {
        return false;
      }
      continue;
    }
    const float t = numerator / denominator;
    if (denominator > 0) {
      right = std::min(right, t);
    } else {
      left = std::max(left, t);
    }
    if (left > right) {
      return false;
    }
  }

  float t = 0;
  if (goal.isDirection) {
    t = glm::dot(goal.target, line.direction) > 0 ? right : left;
  } else {
    t = std::clamp(glm::dot(line.direction, goal.target - line.point), left, right);
  }
  velocity = line.point + line.direction * t;
  return true;
}

size_t Solve(std::span<const HalfPlane> planes, float speed, const Goal& goal, Vec2& velocity) {
  if (goal.isDirection) {
    velocity = goal.target * speed;
  } else if (glm::dot(goal.target, goal.target) > speed * speed) {
    velocity = Normalized(goal.target) * speed;
  } else {
    velocity = goal.target;
  }
  for (size_t i = 0; i < planes.size(); ++i) {
    if (Violation(planes[i], velocity) > 0) {
      const Vec2 before = velocity;
      if (!SolveOnLine(planes, i, speed, goal, velocity)) {
        velocity = before;
        return i;
      }
    }
  }
  return planes.size();
}

}  // namespace

size_t NearestVelocity(std::span<const HalfPlane> planes, float speed, Vec2 preferred, Vec2& velocity) {
  return Solve(planes, speed, {preferred, false}, velocity);
}

void LeastBrokenVelocity(std::span<const HalfPlane> planes, size_t hard, size_t failed, float speed, Vec2& velocity,
                         std::vector<HalfPlane>& scratch) {
  float worst = 0;
  for (size_t i = failed; i < planes.size(); ++i) {
    const HalfPlane& plane = planes[i];
    if (Violation(plane, velocity) <= worst) {
      continue;
    }
    // Within the hard planes, and where no plane before this one is broken more than this one.
    scratch.assign(planes.begin(), planes.begin() + static_cast<std::ptrdiff_t>(hard));
    for (size_t j = hard; j < i; ++j) {
      const HalfPlane& other = planes[j];
      const float determinant = Cross(plane.direction, other.direction);
      Vec2 point;
      if (std::abs(determinant) <= kParallel) {
        if (glm::dot(plane.direction, other.direction) > 0) {
          continue;
        }
        point = (plane.point + other.point) * 0.5f;
      } else {
        point = plane.point + plane.direction * (Cross(other.direction, plane.point - other.point) / determinant);
      }
      const Vec2 direction = Normalized(other.direction - plane.direction);
      if (direction == Vec2(0)) {
        continue;
      }
      scratch.push_back({point, direction});
    }
    const Vec2 before = velocity;
    const Vec2 inward(-plane.direction.y, plane.direction.x);
    if (Solve(scratch, speed, {inward, true}, velocity) < scratch.size()) {
      // Only rounding stops this, since the result of the plane before was a solution; keep that.
      velocity = before;
    }
    worst = Violation(plane, velocity);
  }
}

}  // namespace velmarsk::crowd
