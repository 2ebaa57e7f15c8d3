#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

class BoxCollider;
class ObstaclePart;
class RigidBody;
class SpriteRenderer;

/// A crate that breaks into its boards and puts itself together again once they have all gone, ready to be placed
/// anew. Whatever comes on `smashLayer` breaks it; anything else must hit harder than `brakeForce`. Meeting something
/// on `vanishLayer` makes it vanish whole.
class SkeletalMapElementLowBase : public Component, public ContactListener {
 public:
  void Destroy();
  /// One of its boards has gone; the last one resets the crate.
  void AddDestroyedPart();
  void ResetCrate();

  bool IsDestroyed() const { return isDestroyed; }

  int id = 0;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<RigidBody> rb2D;
  Ref<BoxCollider> boxColl2D;
  std::vector<Ref<ObstaclePart>> obstacleParts;
  /// A random 3 to 7 once it starts.
  float brakeForce = 15;
  Layer vanishLayer;
  Layer smashLayer;

 protected:
  void WhenStarted() override;
  void WhenCollisionBegan(const Collision& collision) override;

 private:
  std::vector<Vec3> cratePartsPosition;
  std::vector<float> cratePartsRotation;
  int cratePartsCount = 0;
  int destroyedCratePartsCount = 0;
  bool isDestroyed = false;

  TEMPLATE_FIELDS(SkeletalMapElementLowBase, Component, id, spriteRenderer, rb2D, boxColl2D, obstacleParts, vanishLayer,
                  smashLayer)
};

}  // namespace velmarsk
