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

/// The velocity of the point of `body` that is at `point` in the world, its spin included.
Vec2 VelocityAt(const RigidBody& body, Vec2 point) {
  const GameObject& object = body.Object();
  const Vec2 center =
      Vec2(object.Position()) + Affine::From({}, object.Rotation(), Vec2(1)).Vector(body.CenterOfMass());
  const Vec2 arm = point - center;
  return body.Velocity() + Vec2(-arm.y, arm.x) * (body.AngularVelocity() * kDegreesToRadians);
}

/// The frame that the renderer shows now.
int ShownFrame(const SpriteRenderer& renderer) {
  const auto* flipbook = dynamic_cast<const Flipbook*>(&renderer);
  return flipbook ? flipbook->Frame() : 0;
}

}  // namespace

void SpriteFracture::Shatter() {
  Shatter(Vec2(0), 0);
}

void SpriteFracture::Shatter(Vec2 direction, float speed) {
  RequireSane(direction);
  RequireSane(speed);
  if (_shattered) {
    return;
  }
  GameObject& object = Object();
  const Ref<SpriteRenderer> renderer = object.GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite) {
    throw Error("{} has no sprite to shatter", object.Path());
  }
  const Rect whole = renderer->sprite->Bounds();
  const std::vector<std::vector<Vec2>> outlines = CutIntoConvexPieces(whole, PieceCount(), Random::Shared());
  const Layer layer = PieceLayer().empty() ? object.GetLayer() : Layer::Named(PieceLayer());
  const Vec2 flip{renderer->flipX ? -1 : 1, renderer->flipY ? -1 : 1};
  const Vec2 push = Normalized(direction) * speed;

  // The pieces belong to the same body as the whole did, and take over its mass, gravity and grip.
  const Ref<RigidBody> carrier = object.GetComponentInParent<RigidBody>();
  const bool isCarried = carrier && carrier->IsRunning();
  std::optional<float> friction;
  renderer->SetEnabled(false);
  for (const Ref<Collider> collider : object.GetComponentsInChildren<Collider>(Inactive::Include)) {
    if (collider->Object().GetComponentInParent<RigidBody>().Get() == carrier.Get()) {
      if (!friction) {
        friction = collider->Friction();
      }
      collider->SetEnabled(false);
    }
  }
  _shattered = true;

  const float mass = isCarried ? carrier->Mass() : 1;
  const float area = whole.Width() * whole.Height();
  const Vec2 middle = object.ToWorld(whole.Center() * flip);
  _alpha = renderer->GetColor().a;
  for (const std::vector<Vec2>& outline : outlines) {
    const Vec2 center = CentroidOf(outline);
    const Ref<GameObject> piece = GameObject::Create(fmt::format("Piece{}", _fragments.size() + 1), object);
    piece->SetActive(false);
    piece->SetLayer(layer);
    piece->SetLocalPosition(center * flip);

    const Ref<SpritePiece> look = piece->AddComponent<SpritePiece>();
    look->sprite = renderer->sprite;
    look->frame = ShownFrame(*renderer);
    look->flipX = renderer->flipX;
    look->flipY = renderer->flipY;
    look->outline = outline;
    look->center = center;
    look->sortingLayer = renderer->sortingLayer;
    look->sortingOrder = renderer->sortingOrder;
    look->material = renderer->material;
    look->SetColor(renderer->GetColor());

    const Ref<RigidBody> body = piece->AddComponent<RigidBody>();
    body->SetMass(std::max(mass * SignedArea(outline) / area, 1e-4f));
    if (isCarried) {
      body->SetGravityScale(carrier->GravityScale());
    }
    const Ref<PolygonCollider> shape = piece->AddComponent<PolygonCollider>();
    std::vector<Vec2> points;
    points.reserve(outline.size());
    for (const Vec2& corner : outline) {
      points.push_back((corner - center) * flip);
    }
    shape->SetPoints(std::move(points));
    if (friction) {
      shape->SetFriction(*friction);
    }
    piece->SetActive(true);

    const Vec2 at = piece->Position();
    const Vec2 carried = isCarried ? VelocityAt(*carrier, at) : Vec2(0);
    body->SetVelocity(carried + Normalized(at - middle) * Burst() + push);
    body->SetAngularVelocity(Random::Shared().Range(-kMostSpin, kMostSpin));
    _fragments.push_back(piece);
    _looks.push_back(look);
  }
}

void SpriteFracture::RequirePieceCount(int count) {
  if (count < 1 || count > kMostPieces) {
    throw Error("{} pieces are not between 1 and {}", count, kMostPieces);
  }
}

void SpriteFracture::RequireLayerName(std::string name) {
  if (!name.empty()) {
    Layer::Named(name);
  }
}

void SpriteFracture::Update() {
  if (!_shattered || FadeTime() <= 0) {
    return;
  }
  const Ref<TimedDestroyer> destroyer = Object().GetComponent<TimedDestroyer>();
  const float remaining = destroyer ? destroyer->Remaining() : INFINITY;
  const float share = std::min(1.0f, remaining / FadeTime());
  for (const Ref<SpritePiece>& look : _looks) {
    if (look) {
      look->SetColor(look->GetColor().WithAlpha(_alpha * share));
    }
  }
}

}  // namespace velmarsk
