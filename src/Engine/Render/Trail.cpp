/*
 * Records where the object has been and draws the marks as a ribbon in world space, each thinner
 * and fainter with age.
 */
#include "Engine/Render/Trail.h"

#include "Engine/Base/Time.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void Trail::LateUpdate() {
  const Vec2 position = Object().Position();
  // A resting object adds no marks, so its trail runs out once the last ones reach `lifetime`.
  if (_marks.empty() || _marks.front().position != position) {
    _marks.push_front({position, Time::Now()});
  }
  while (!_marks.empty() && Time::Now() - _marks.back().time >= lifetime) {
    _marks.pop_back();
  }
}

void Trail::Draw(Painter& painter) const {
  std::vector<Painter::Knot> knots;
  for (const Mark& mark : _marks) {
    const float age = static_cast<float>(Time::Now() - mark.time) / lifetime;
    knots.push_back({mark.position, Lerp(thickness.x, thickness.y, age), kWhite.WithAlpha(1 - age)});
  }
  painter.UseWorldSpace();
  painter.Ribbon(knots);
}

}  // namespace velmarsk
