/*
 * Holds an obstacle's outline and settings and reports each change to its group, whose revision
 * then rises. CrowdSimulation lays the static group out again only when that revision or the cell
 * size differs, so a setter without Changed would leave agents steering by the old walls. Numbers
 * are checked before they are stored, so a rejected one changes nothing.
 */
#include "Engine/Crowd/CrowdObstacle.h"

#include "Engine/Base/Error.h"
#include "Engine/Crowd/Checks.h"
#include "Engine/Crowd/CrowdObstacleGroup.h"

namespace velmarsk {

void CrowdObstacle::AddVertex(Vec2 vertex) {
  crowd::RequireSane("obstacle vertex", vertex);
  _vertices.push_back(vertex);
  Changed();
}

void CrowdObstacle::RemoveVertex(size_t index) {
  if (index >= _vertices.size()) {
    throw Error("a crowd obstacle of {} vertices has no vertex {}", _vertices.size(), index);
  }
  _vertices.erase(_vertices.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
}

void CrowdObstacle::ClearVertices() {
  _vertices.clear();
  Changed();
}

void CrowdObstacle::SetClosed(bool closed) {
  _closed = closed;
  Changed();
}

void CrowdObstacle::SetInverted(bool inverted) {
  _inverted = inverted;
  Changed();
}

void CrowdObstacle::SetEdge(bool edge) {
  _edge = edge;
  Changed();
}

void CrowdObstacle::SetMaxSegmentLength(float length) {
  crowd::RequireNotNegative("obstacle segment length", length);
  _maxSegmentLength = length;
  Changed();
}

void CrowdObstacle::SetThickness(float thickness) {
  crowd::RequireNotNegative("obstacle thickness", thickness);
  _thickness = thickness;
  Changed();
}

void CrowdObstacle::SetHeight(float height) {
  crowd::RequireNotNegative("obstacle height", height);
  _height = height;
  Changed();
}

void CrowdObstacle::SetBaseline(float baseline) {
  crowd::RequireSane("obstacle baseline", baseline);
  _baseline = baseline;
  Changed();
}

void CrowdObstacle::SetLayers(CrowdLayers layers) {
  _layers = layers;
  Changed();
}

void CrowdObstacle::SetCollisionEnabled(bool enabled) {
  _collisionEnabled = enabled;
  Changed();
}

bool CrowdObstacle::Blocks(CrowdLayers layers) const {
  // Two vertices are the fewest that make a side. One shared layer bit is enough: layers 5 and 4
  // meet, 5 and 2 do not.
  return _collisionEnabled && _height > 0 && _vertices.size() >= 2 && (_layers & layers) != 0;
}

void CrowdObstacle::Changed() {
  // Outside a group nobody needs to hear of it, since joining one raises that group's revision
  // anyway.
  if (_group) {
    _group->Changed();
  }
}

// These values must match the member initialisers, so that a reused obstacle equals a new one.
// Clearing the vertices keeps their storage.
void CrowdObstacle::Reset() {
  _vertices.clear();
  _closed = false;
  _inverted = false;
  _edge = false;
  _maxSegmentLength = 0;
  _thickness = 0;
  _height = 1;
  _baseline = 0;
  _layers = 1;
  _collisionEnabled = true;
  Changed();
}

}  // namespace velmarsk
