/*
 * Works out the speeds of the spiral curves and holds the vector steps that the returning paths
 * share. A spiral path takes its speeds once, in its constructor; the steps towards home are asked
 * for frame by frame.
 */
#include "Game/Fight/FlightPath/FlightPathSpeeds.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/FightTools.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

namespace {
constexpr int kCurveSpeedPercents = 531;
}  // namespace

FlightPathSpeeds FlightPathSpeeds::FromConfig(float baseSpeed) {
  const std::vector<int> percents =
      GameTool::ConvertStringTo1DArray1(GameTool::GetDataConfig<std::string>(kCurveSpeedPercents));
  // An entry missing from the list counts as 0 percent and gives speed 0. 150 percent of a base
  // speed of 25 is 37.5, rounded up to 38.
  const auto speed = [&](size_t index) {
    const float percent = index < percents.size() ? static_cast<float>(percents[index]) : 0.0f;
    return std::ceil(percent * baseSpeed / 100.0f);
  };
  return {speed(0), speed(1), speed(2), speed(3)};
}

namespace FlightPathMath {

Vec3 HomePosition(const Ref<GameObject>& home, Vec3 fallback) {
  return home ? home->Position() : fallback;
}

Vec3 OffsetDirection(Vec3 startPos, Vec3 destPos, float offsetAngle) {
  const Vec3 direction = destPos - startPos;
  return offsetAngle != 0 ? FightTools::RotateVector(direction, offsetAngle) : direction;
}

Vec3 StepHome(Vec3 position, Vec3 home, float length) {
  const Vec3 toHome = home - position;
  const float distance = glm::length(toHome);
  // This also catches a distance of 0, where there is no direction to step in.
  if (length >= distance) {
    return home;
  }
  return position + Normalized(toHome) * length;
}

}  // namespace FlightPathMath

}  // namespace velmarsk
