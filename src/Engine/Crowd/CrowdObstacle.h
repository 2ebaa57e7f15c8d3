#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Crowd/CrowdAgent.h"

namespace velmarsk {

class CrowdObstacleGroup;

/// A wall for the agents of a CrowdSimulation: straight sides from vertex to vertex, an open chain (two vertices make
/// a plain segment) or one closed into a polygon. It blocks the agents whose layers it shares while collision is
/// enabled, once it is in one of the simulation's obstacle groups.
///
/// An open chain blocks from both sides. A closed polygon is solid: it keeps agents out, or in when it is inverted, and
/// an agent that finds itself on the wrong side of a wall walks free through it. With the edge flag a polygon is only
/// an outline, which blocks from both sides as a chain does. Kept by shared_ptr, since the game, a group and the pool
/// of spares may all hold one. A setter throws for a number that is not finite and of a sane size.
///
/// At first an obstacle has no vertices, is open, one unit high, of no thickness, on layer 1 and enabled.
class CrowdObstacle {
 public:
  const std::vector<Vec2>& Vertices() const { return _vertices; }
  void AddVertex(Vec2 vertex);
  /// Throws for an index out of range.
  void RemoveVertex(size_t index);
  void ClearVertices();

  /// Closed, the last vertex joins the first. Fewer than three vertices make no polygon, so they stay a chain.
  bool IsClosed() const { return _closed; }
  void SetClosed(bool closed);
  /// An inverted polygon keeps the agents inside it.
  bool IsInverted() const { return _inverted; }
  void SetInverted(bool inverted);
  /// A polygon that is an edge blocks along its outline only, from both sides.
  bool IsEdge() const { return _edge; }
  void SetEdge(bool edge);
  /// Longer sides are cut into equal pieces no longer than this, each of which the agents near it consider on its
  /// own. 0, as at first, cuts nothing.
  float MaxSegmentLength() const { return _maxSegmentLength; }
  void SetMaxSegmentLength(float length);

  /// Across the wall, centred on the line through its vertices.
  float Thickness() const { return _thickness; }
  void SetThickness(float thickness);
  /// How high it stands. One with no height is flat, and blocks nothing.
  float Height() const { return _height; }
  void SetHeight(float height);
  /// The height of its foot above the ground, for those who draw it. The agents walk on the ground and are not tall
  /// enough to pass under anything, so it changes nothing in a step.
  float Baseline() const { return _baseline; }
  void SetBaseline(float baseline);

  CrowdLayers Layers() const { return _layers; }
  void SetLayers(CrowdLayers layers);
  bool IsCollisionEnabled() const { return _collisionEnabled; }
  void SetCollisionEnabled(bool enabled);

  /// Whether it stands in the way of an agent on `layers`.
  bool Blocks(CrowdLayers layers) const;

 private:
  friend class CrowdObstacleGroup;
  friend class CrowdObstaclePool;

  /// Back to the settings of a new obstacle.
  void Reset();
  void Changed();

  std::vector<Vec2> _vertices;
  bool _closed = false;
  bool _inverted = false;
  bool _edge = false;
  float _maxSegmentLength = 0;
  float _thickness = 0;
  float _height = 1;
  float _baseline = 0;
  CrowdLayers _layers = 1;
  bool _collisionEnabled = true;
  /// The group that it is in, if any, which hears of every change.
  CrowdObstacleGroup* _group = nullptr;
};

}  // namespace velmarsk
