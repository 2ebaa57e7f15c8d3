#pragma once

namespace velmarsk {

/// How far ahead and around the agents of a CrowdSimulation look. Distances are in world units and times in seconds.
struct CrowdSettings {
  /// Other agents whose centres are further than this are not considered...
  float neighbourDistance = 15;
  /// ...and of those nearer, only this many of the nearest, which bounds the cost of a crowded spot.
  int maxNeighbours = 10;
  /// An agent picks a velocity that keeps it clear of the others for this long, if they keep theirs. Longer makes
  /// it give way sooner and wider.
  float timeHorizon = 2;
  /// The same for obstacles, which are usually passed closer. A step longer than either horizon looks as far ahead as
  /// the step, so that nothing is walked through between two looks.
  float obstacleTimeHorizon = 1;

  /// Throws an Error for a distance or count below 0, a time of 0 or less, or a number that is not finite.
  void Check() const;
};

}  // namespace velmarsk
