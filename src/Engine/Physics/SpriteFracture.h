#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Physics/Checked.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class RigidBody;
class SpritePiece;

/// Breaks the sprite of its object's SpriteRenderer into convex pieces that fly apart as bodies of their own: a crate
/// that a car smashes, a sign that a shot splinters.
///
/// `Shatter` hides the renderer and the colliders of the object's own body, and gives the object a child for each
/// piece, which shows that part of the sprite in the renderer's look and has a dynamic body with a collider of its
/// shape. The pieces share out the mass of that body by area (1 without one), fall as it falls, and start with its
/// velocity where they are, a burst away from the sprite's centre, the push if one is given, and a random spin. They
/// stay until the object goes; with a TimedDestroyer on the object they fade out over the last `fadeTime` seconds. The
/// cut comes from the game's random stream, so a seed gives the same pieces.
class SpriteFracture : public Component {
 public:
  /// Only the first call does anything. Throws when the object has no SpriteRenderer with a sprite.
  void Shatter();
  /// Also pushes every piece at `speed` units a second along `direction`, a world direction of any length.
  void Shatter(Vec2 direction, float speed);

  bool IsShattered() const { return _shattered; }
  /// The pieces' objects, as they were cut; those already destroyed read as empty.
  const std::vector<Ref<GameObject>>& Fragments() const { return _fragments; }

  /// How many pieces to cut.
  int PieceCount() const { return *_pieces; }
  void SetPieceCount(int count) { _pieces = count; }
  /// The name of the pieces' layer; empty for the object's own.
  const std::string& PieceLayer() const { return *_pieceLayer; }
  void SetPieceLayer(std::string name) { _pieceLayer = std::move(name); }
  /// Units a second.
  float Burst() const { return *_burst; }
  void SetBurst(float speed) { _burst = speed; }
  /// Seconds.
  float FadeTime() const { return *_fadeTime; }
  void SetFadeTime(float seconds) { _fadeTime = seconds; }

 private:
  static void RequirePieceCount(int count);
  static void RequireLayerName(const std::string& name);

  void Update() override;
  /// Hides the renderer and the colliders that belong to `carrier`, and returns the grip of the first of those.
  std::optional<float> HideWhole(const RigidBody* carrier);

  Checked<int, RequirePieceCount> _pieces{8};
  Checked<std::string, RequireLayerName> _pieceLayer;
  Checked<float, RequireNotNegative> _burst{3};
  Checked<float, RequireNotNegative> _fadeTime{0.5f};

  bool _shattered = false;
  std::vector<Ref<GameObject>> _fragments;
  std::vector<Ref<SpritePiece>> _looks;
  /// That of the sprite's colour, before any fading.
  float _alpha = 1;

  TEMPLATE_FIELDS(SpriteFracture, Component, _pieces, _pieceLayer, _burst, _fadeTime, (void())Shatter)
};

}  // namespace velmarsk
