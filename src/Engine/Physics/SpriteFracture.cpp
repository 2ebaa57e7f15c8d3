/*
 * Cuts a sprite's rectangle into convex outlines and turns each into a child object with a look, a
 * polygon collider and a moving body. Shatter gathers mass per area, gravity scale and motion in a
 * Break, then switches off the renderer and the body's colliders, which also yields the friction.
 * Each outline passes through AddLook and AddBody before its object is activated and given its
 * velocity. From then on Update fades the looks from the alpha saved at the break, by the time
 * left on a TimedDestroyer.
 */
#include "Engine/Physics/SpriteFracture.h"

#include <optional>

#include "Engine/Base/Random.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/ConvexCut.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/TimedDestroyer.h"
#include "Engine/Render/SpritePiece.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

/// Degrees a second, either way.
constexpr float kMostSpin = 270;
/// More would cost more than a few pieces could show.
constexpr int kMostPieces = 64;

/// How a body moves: taken before the break, since the colliders that go place its centre of mass.
struct Motion {
  Vec2 velocity{0};
  Vec2 center{0};
  /// Radians a second.
  float spin = 0;

  static Motion Of(const RigidBody& body) {
    const GameObject& object = body.Object();
    const Vec2 center =
        Vec2(object.Position()) + Affine::From({}, object.Rotation(), Vec2(1)).Vector(body.CenterOfMass());
    return {body.Velocity(), center, body.AngularVelocity() * kDegreesToRadians};
  }

  /// That of the body's point that is here in the world.
  Vec2 At(Vec2 point) const {
    // The spin adds the arm turned a quarter anticlockwise, times the radians: an arm of (2, 0) at
    // spin 3 adds (0, 6).
    const Vec2 arm = point - center;
    return velocity + Vec2(-arm.y, arm.x) * spin;
  }
};

/// The frame that the renderer shows now.
int ShownFrame(const SpriteRenderer& renderer) {
  const auto* flipbook = dynamic_cast<const Flipbook*>(&renderer);
  return flipbook ? flipbook->Frame() : 0;
}

/// What every piece of one break takes from the whole.
struct Break {
  const SpriteRenderer& renderer;
  Vec2 flip;
  Layer layer;
  float massPerArea = 1;
  std::optional<float> gravityScale;
  std::optional<float> friction;
  Motion motion;
  /// The sprite's centre, in the world.
  Vec2 middle;
  Vec2 push;
  float burst = 0;
};

Ref<SpritePiece> AddLook(GameObject& piece, const Break& whole, const std::vector<Vec2>& outline, Vec2 center) {
  const SpriteRenderer& renderer = whole.renderer;
  const Ref<SpritePiece> look = piece.AddComponent<SpritePiece>();
  look->sprite = renderer.sprite;
  look->frame = ShownFrame(renderer);
  look->flipX = renderer.flipX;
  look->flipY = renderer.flipY;
  look->outline = outline;
  look->center = center;
  look->sortingLayer = renderer.sortingLayer;
  look->sortingOrder = renderer.sortingOrder;
  look->material = renderer.material;
  look->SetColor(renderer.GetColor());
  return look;
}

Ref<RigidBody> AddBody(GameObject& piece, const Break& whole, const std::vector<Vec2>& outline, Vec2 center) {
  const Ref<RigidBody> body = piece.AddComponent<RigidBody>();
  // The floor keeps the mass of a sliver above zero.
  body->SetMass(std::max(whole.massPerArea * SignedArea(outline), 1e-4f));
  if (whole.gravityScale) {
    body->SetGravityScale(*whole.gravityScale);
  }
  std::vector<Vec2> points;
  points.reserve(outline.size());
  for (const Vec2& corner : outline) {
    // Relative to the centroid, since the piece's object is placed there. With flipX, corner (3,
    // 1) and centre (1, 1) give the point (-2, 0) on an object at (-1, 1), which adds up to the
    // mirrored corner (-3, 1).
    points.push_back((corner - center) * whole.flip);
  }
  const Ref<PolygonCollider> shape = piece.AddComponent<PolygonCollider>();
  shape->SetPoints(std::move(points));
  if (whole.friction) {
    shape->SetFriction(*whole.friction);
  }
  return body;
}

}  // namespace

void SpriteFracture::Shatter() {
  Shatter(Vec2(0), 0);
}

void SpriteFracture::Shatter(Vec2 direction, float speed) {
  RequireSane(direction);
  RequireSane(speed);
  // Comes after the argument checks, so a bad argument is still refused on a later call.
  if (_shattered) {
    return;
  }
  GameObject& object = Object();
  const Ref<SpriteRenderer> renderer = object.GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite) {
    throw Error("{} has no sprite to shatter", object.Path());
  }
  const Rect sprite = renderer->sprite->Bounds();
  const std::vector<std::vector<Vec2>> outlines = CutIntoConvexPieces(sprite, PieceCount(), Random::Shared());

  Break whole{*renderer};
  whole.flip = {renderer->flipX ? -1 : 1, renderer->flipY ? -1 : 1};
  whole.layer = PieceLayer().empty() ? object.GetLayer() : Layer::Named(PieceLayer());
  whole.middle = object.ToWorld(sprite.Center() * whole.flip);
  whole.push = Normalized(direction) * speed;
  whole.burst = Burst();
  // The pieces take over the body that the whole belongs to: its mass, its fall and its motion.
  const Ref<RigidBody> carrier = object.GetComponentInParent<RigidBody>();
  if (carrier && carrier->IsRunning()) {
    // A body of mass 8 on a 2 by 2 sprite gives 2 per unit of area, so a piece of area 0.5 weighs
    // 1.
    whole.massPerArea = carrier->Mass() / (sprite.Width() * sprite.Height());
    whole.gravityScale = carrier->GravityScale();
    whole.motion = Motion::Of(*carrier);
  } else {
    whole.massPerArea = 1 / (sprite.Width() * sprite.Height());
  }
  whole.friction = HideWhole(carrier.Get());
  // Set only once the steps above have succeeded: a missing sprite throws before this and leaves a
  // later call free to try again.
  _shattered = true;

  _alpha = renderer->GetColor().a;
  for (const std::vector<Vec2>& outline : outlines) {
    const Vec2 center = CentroidOf(outline);
    const Ref<GameObject> piece = GameObject::Create(fmt::format("Piece{}", _fragments.size() + 1), object);
    // Inactive while it is put together, so that the body and the collider start with their mass,
    // shape and friction already set.
    piece->SetActive(false);
    piece->SetLayer(whole.layer);
    piece->SetLocalPosition(center * whole.flip);
    _looks.push_back(AddLook(*piece, whole, outline, center));
    const Ref<RigidBody> body = AddBody(*piece, whole, outline, center);
    piece->SetActive(true);

    const Vec2 at = piece->Position();
    body->SetVelocity(whole.motion.At(at) + Normalized(at - whole.middle) * whole.burst + whole.push);
    body->SetAngularVelocity(Random::Shared().Range(-kMostSpin, kMostSpin));
    _fragments.push_back(piece);
  }
}

std::optional<float> SpriteFracture::HideWhole(const RigidBody* carrier) {
  Object().GetComponent<SpriteRenderer>()->SetEnabled(false);
  std::optional<float> friction;
  for (const Ref<Collider> collider : Object().GetComponentsInChildren<Collider>(Inactive::Include)) {
    // Compares the nearest body upwards, so a child with a body of its own keeps its colliders. A
    // null carrier matches the colliders that have no body above them.
    if (collider->Object().GetComponentInParent<RigidBody>().Get() == carrier) {
      // The first match sets the friction and later ones leave it alone; without a match it stays
      // empty and AddBody keeps the collider's default.
      friction = friction.value_or(collider->Friction());
      collider->SetEnabled(false);
    }
  }
  return friction;
}

void SpriteFracture::RequirePieceCount(int count) {
  if (count < 1 || count > kMostPieces) {
    throw Error("{} pieces are not between 1 and {}", count, kMostPieces);
  }
}

void SpriteFracture::RequireLayerName(const std::string& name) {
  if (!name.empty()) {
    Layer::Named(name);
  }
}

void SpriteFracture::Update() {
  // Leaving at a fade time of zero also keeps the division below from dividing by zero.
  if (!_shattered || FadeTime() <= 0) {
    return;
  }
  const Ref<TimedDestroyer> destroyer = Object().GetComponent<TimedDestroyer>();
  const float remaining = destroyer ? destroyer->Remaining() : INFINITY;
  // With a fade time of 0.5 and 0.2 seconds left the share is 0.4. Without a running count the
  // remainder is infinite and the share stays 1.
  const float share = std::min(1.0f, remaining / FadeTime());
  for (const Ref<SpritePiece>& look : _looks) {
    if (look) {
      // Scales the saved alpha, not the current one, or the fade would compound with every update.
      look->SetColor(look->GetColor().WithAlpha(_alpha * share));
    }
  }
}

}  // namespace velmarsk
