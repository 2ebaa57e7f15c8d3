#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Game/Car/Element/MapElementLogic.h"

namespace velmarsk {

class BoxCollider;
class RigidBody;
class SkeletalMapElementLowBase;
class SpriteRenderer;

/// One of the boards of a crate, hidden until the crate breaks.
class ObstaclePart : public Component {
 public:
  /// Throws the part the way of `velocity`, a little faster or slower at random, spinning.
  void AddForce(Vec3 velocity);

  Ref<RigidBody> rb2D;
  /// The self-resetting crate that waits for its parts; such a part goes after `lifetime` seconds in the air.
  OptionalRef<SkeletalMapElementLowBase> crate;
  float lifetime = 2;

 private:
  void Update() override;

  float _flying = -1;

  TEMPLATE_FIELDS(ObstaclePart, Component, rb2D, crate, lifetime)
};

/// A crate that flies apart into its boards at the first hit.
class SpriteMapElementLowBase : public MapElementBase {
 public:
  /// The destroyer starts and the hit collider goes; the boards are the logic's.
  void StartFracture();

  int id = 0;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<RigidBody> rb2D;
  Ref<BoxCollider> boxColl2D;
  std::vector<Ref<ObstaclePart>> obstacleParts;
  /// A random 3 to 7 once it starts.
  float brakeForce = 15;

  TEMPLATE_FIELDS(SpriteMapElementLowBase, MapElementBase, id, spriteRenderer, rb2D, boxColl2D, obstacleParts)
};

class SpriteMapElementLowLogic : public LogicOf<SpriteMapElementLowBase, MapElementLogic> {
 public:
  /// How much faster than the crate its boards fly: slow crates throw them harder, so that a nudge still shows.
  static float ThrowFactor(float speed);

  void OnCollisionEnter2D(const Collision& collision, ItemSplitTrigger& relay) override;
  /// Once: the crate vanishes and its boards fly off at its velocity.
  void StartFracture();

 protected:
  void OnStart() override;

 private:
  int cratePartsCount = 0;
  std::vector<Vec3> _partPositions;
  std::vector<float> _partRotations;
  bool _isFractured = false;
};

}  // namespace velmarsk
