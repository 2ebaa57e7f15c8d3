#pragma once

#include <vector>

#include "Game/Car/Element/MapElementLogic.h"

namespace velmarsk {

class SpriteFracture;

/// A sprite that breaks into pieces at the first hit: a road sign, a fence.
class SpriteMapElementBase : public MapElementBase {
 public:
  /// Breaks it once: the pieces fly, the hit collider goes, and the destroyer clears the rest away.
  virtual void StartFracture();
  bool IsFractured() const { return _isFractured; }

  Ref<SpriteFracture> fracturer;

 protected:
  bool _isFractured = false;

  TEMPLATE_FIELDS(SpriteMapElementBase, MapElementBase, fracturer)
};

class SpriteMapElementLogic : public LogicOf<SpriteMapElementBase, MapElementLogic> {
 public:
  void OnCollisionEnter2D(const Collision& collision, ItemSplitTrigger& relay) override;
  void StartFracture() { _view->StartFracture(); }
};

/// A sprite that explodes when hit, and breaks what stands around it.
class SpriteBoomMapElementBase : public SpriteMapElementBase {
 public:
  /// Breaks like a sprite, then shows the blast.
  void StartBoom();

  float explosionRadius = 6;
  /// The blast, hidden until it goes off.
  Ref<GameObject> ps;

  TEMPLATE_FIELDS(SpriteBoomMapElementBase, SpriteMapElementBase, explosionRadius, ps)
};

class SpriteBoomMapElementLogic : public LogicOf<SpriteBoomMapElementBase, SpriteMapElementLogic> {
 public:
  /// A blast turns a zombie's corpse this hard.
  static constexpr float kBlastMagnitude = 30;

  void OnCollisionEnter2D(const Collision& collision, ItemSplitTrigger& relay) override;
  /// Breaks the sprites and crates and kills the zombies within the radius, each once, leaving itself alone. Another
  /// explosive there breaks but does not go off.
  void CollectBoom();

 private:
  /// Scratch for the query; it holds at most this many.
  static constexpr size_t kMostResults = 20;
  std::vector<Ref<Collider>> _results;
};

}  // namespace velmarsk
