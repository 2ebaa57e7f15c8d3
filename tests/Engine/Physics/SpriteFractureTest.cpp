/*
 * Tests the cutting of a rectangle into convex pieces and, on top of it, the shattering of a
 * sprite into bodies that carry those pieces. The cut is checked by geometry alone: convexity,
 * total area and sample points. The fracture tests build a crate, shatter it and follow its
 * fragments, which become children of the shattered object and take over its look, mass share and
 * motion. Cuts draw on a random stream, so equal seeds must give equal pieces.
 */
#include "Engine/Base/Random.h"
#include "Engine/Physics/ConvexCut.h"
#include "Engine/Physics/PhysicsTest.h"
#include "Engine/Physics/SpriteFracture.h"
#include "Engine/Physics/TimedDestroyer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Render/SpritePiece.h"
#include "Engine/Render/SpriteRenderer.h"

namespace velmarsk {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// Whether a point lies strictly inside a counter-clockwise convex outline.
bool IsInside(const std::vector<Vec2>& outline, Vec2 point) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    // A point on an edge counts as outside, so one on a cut between two pieces would be found in
    // neither.
    if (Cross(b - a, point - a) <= 0) {
      return false;
    }
  }
  return true;
}

bool IsConvexCounterClockwise(const std::vector<Vec2>& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    const Vec2 c = outline[(i + 2) % outline.size()];
    // The cross product is the sine of the turn times both lengths, so scaling the limit by them
    // allows the same tiny angle for short and long edges. Corners in a straight line pass.
    if (Cross(b - a, c - b) < -1e-6f * glm::length(b - a) * glm::length(c - b)) {
      return false;
    }
  }
  // With fewer than three corners the loop finds no wrong turn, so the count has to be tested as
  // well.
  return outline.size() >= 3;
}

TEST(ConvexCutTest, PiecesAreConvexAndCoverTheRectangleOnceWithoutASliver) {
  struct Case {
    Rect rect;
    int count;
  };
  // The second rectangle is 0.5 by 100, where cuts that ignore the proportions would soon leave
  // slivers. A count of one must give the rectangle uncut.
  for (const Case& cut : {Case{{{-1.25f, -1.25f}, {1.25f, 1.25f}}, 8}, Case{{{3, -40}, {3.5f, 60}}, 5},
                          Case{{{0, 0}, {9, 2}}, 64}, Case{{{0, 0}, {1, 1}}, 1}, Case{{{0, 0}, {1, 1}}, 2}}) {
    SCOPED_TRACE(fmt::format("{} pieces of {} by {}", cut.count, cut.rect.Width(), cut.rect.Height()));
    Random random(11);
    const std::vector<std::vector<Vec2>> pieces = CutIntoConvexPieces(cut.rect, cut.count, random);
    ASSERT_EQ(std::ssize(pieces), cut.count);

    // The right total alone would allow an overlap that makes up for a gap; the sample points
    // further down rule out both where they fall.
    float area = 0;
    for (const std::vector<Vec2>& piece : pieces) {
      EXPECT_TRUE(IsConvexCounterClockwise(piece));
      for (const Vec2& corner : piece) {
        EXPECT_TRUE(Rect(cut.rect.min - Vec2(1e-4f), cut.rect.max + Vec2(1e-4f)).Contains(corner));
      }
      area += SignedArea(piece);
      // Each piece gets at least a tenth of a fair share, measured in shares of the sides.
      EXPECT_GT(SignedArea(piece) * cut.count, 0.1f * cut.rect.Width() * cut.rect.Height());
    }
    EXPECT_NEAR(area, cut.rect.Width() * cut.rect.Height(), 1e-4f * cut.rect.Width() * cut.rect.Height());

    // Off any cut, each point of the rectangle lies in exactly one piece.
    constexpr int kSamples = 37;
    for (int i = 0; i < kSamples; ++i) {
      for (int j = 0; j < kSamples; ++j) {
        const Vec2 point = cut.rect.At({(i + 0.5f) / kSamples, (j + 0.5f) / kSamples});
        EXPECT_EQ(std::ranges::count_if(pieces, [&](const auto& piece) { return IsInside(piece, point); }), 1)
            << point.x << ", " << point.y;
      }
    }
  }
}

TEST(ConvexCutTest, TheStreamDecidesTheCutAndNonsenseIsRefused) {
  const Rect rect{{0, 0}, {4, 3}};
  Random first(3);
  Random again(3);
  Random other(4);
  const auto cut = CutIntoConvexPieces(rect, 8, first);
  EXPECT_EQ(cut, CutIntoConvexPieces(rect, 8, again));
  EXPECT_NE(cut, CutIntoConvexPieces(rect, 8, other));

  EXPECT_THAT(ErrorOf([&] { CutIntoConvexPieces(rect, 0, first); }), HasSubstr("0 pieces"));
  // This rectangle has a height but no width, and so no area to share out.
  EXPECT_THAT(ErrorOf([&] { CutIntoConvexPieces({{1, 1}, {1, 5}}, 3, first); }), HasSubstr("nothing to cut"));
}

class SpriteFractureTest : public PhysicsTest {
 protected:
  SpriteFractureTest() {
    // Red on the left, blue on the right, ten units a side.
    AddContent("Crate.svg", R"(<svg width="400" height="400">
      <rect width="200" height="400" fill="#f00"/><rect x="200" width="200" height="400" fill="#00f"/></svg>)");
  }

  /// A crate that carries a fracture, with `inside` in its root element.
  Ref<GameObject> Crate(Vec2 position, std::string_view inside, std::string_view attributes = "") {
    // The fracture sits on a child called Whole and not on the object that Put places. The
    // attributes go to the sprite renderer, while the inside becomes components and children of
    // Whole.
    const Ref<GameObject> crate = Put("Crate", position,
                                      fmt::format(R"(
      <Object name="Whole" layer="Enemy">
        <SpriteRenderer sprite="Crate" {}/>
        <SpriteFracture/>
        {}
      </Object>)",
                                                  attributes, inside));
    return crate->Find("Whole");
  }

  static std::vector<std::vector<Vec2>> OutlinesOf(const GameObject& whole) {
    std::vector<std::vector<Vec2>> outlines;
    for (const Ref<GameObject>& piece : whole.GetComponent<SpriteFracture>()->Fragments()) {
      // Outlines are relative to their piece, so crates at different places can be compared.
      outlines.push_back(piece->GetComponent<SpritePiece>()->outline);
    }
    return outlines;
  }
};

// The crate is mirrored, tinted, turned and moving when it breaks, so that each of these has to
// show in the pieces. Its box covers 10 * 10 = 100 units, and a piece gets the same share of the
// mass of 4 as it has of that area.
TEST_F(SpriteFractureTest, PiecesAreDynamicBodiesOfTheSpritesShapeThatFlyApartFromItsCentre) {
  const Ref<GameObject> whole = Crate({4, 2},
                                      R"(<RigidBody mass="4" gravityScale="0"/><BoxCollider dimensions="10"/>
               <BoxCollider name="Handle" dimensions="1" offset="0 5.5"/>
               <CircleCollider name="Bird" offset="0 20"><RigidBody kind="kinematic"/></CircleCollider>)",
                                      R"(flipX="true" color="#fffc" sortingLayer="Default" sortingOrder="3")");
  whole->SetLocalRotation(30);
  const auto fracture = whole->GetComponent<SpriteFracture>();
  fracture->SetPieceLayer("Bullet");
  fracture->SetBurst(5);
  const auto carrier = whole->GetComponent<RigidBody>();
  carrier->SetVelocity({3, 0});
  RunFrames();
  const Vec2 middle = whole->Position();
  // Handle and Bird are already children, so the count is taken now to tell later how many the
  // shattering added.
  const int children = whole->ChildCount();

  fracture->Shatter({0, 10}, 2);
  EXPECT_FALSE(whole->GetComponent<SpriteRenderer>()->IsEnabled());
  // Colliders that belong to the broken body are switched off, Handle on its child object
  // included. Otherwise the pieces would start inside them.
  EXPECT_FALSE(whole->GetComponent<BoxCollider>()->IsEnabled());
  EXPECT_FALSE(whole->Find("Handle")->GetComponent<BoxCollider>()->IsEnabled());
  EXPECT_TRUE(whole->Find("Bird")->GetComponent<CircleCollider>()->IsEnabled()) << "it has a body of its own";

  const std::vector<Ref<GameObject>> pieces = fracture->Fragments();
  ASSERT_EQ(pieces.size(), 8u);
  float mass = 0;
  float area = 0;
  for (const Ref<GameObject>& piece : pieces) {
    EXPECT_EQ(piece->Parent().Get(), whole.Get());
    EXPECT_EQ(piece->GetLayer(), Layer::Named("Bullet"));
    const auto look = piece->GetComponent<SpritePiece>();
    EXPECT_EQ(look->sortingOrder, 3);
    EXPECT_TRUE(look->flipX);
    // The last digit of the colour fffc is the alpha: 12 / 15 = 0.8.
    EXPECT_FLOAT_EQ(look->GetColor().a, 0.8f);

    const auto body = piece->GetComponent<RigidBody>();
    EXPECT_EQ(body->GetKind(), RigidBody::Kind::Dynamic);
    mass += body->Mass();
    Shape::Moments moments;
    const Shape& shape = piece->GetComponent<PolygonCollider>()->WorldShape();
    shape.AddMoments(moments);
    area += static_cast<float>(moments.area);
    EXPECT_NEAR(body->Mass() / 4, moments.area / 100, 1e-4f);
    for (const Vec2& corner : shape.Points()) {
      // No corner lies further from the middle than half the diagonal of the sprite, sqrt(5 * 5 +
      // 5 * 5) = sqrt(50).
      EXPECT_LE(glm::distance(corner, middle), std::sqrt(50.0f) + 1e-3f);
    }

    const Vec2 outward = Vec2(piece->Position()) - middle;
    // A piece's velocity is a sum of three parts: the carrier's (3, 0), the push of Shatter, which
    // is its direction brought to length 2 and so (0, 2), and the burst. What remains after taking
    // away the first two must be 5 long and point away from the middle.
    const Vec2 burst = body->Velocity() - Vec2(3, 0) - Vec2(0, 2);
    EXPECT_NEAR(glm::length(burst), 5, 1e-3f);
    EXPECT_GT(glm::dot(Normalized(burst), Normalized(outward)), 0.999f);
  }
  EXPECT_NEAR(mass, 4, 1e-4f);
  EXPECT_NEAR(area, 100, 1e-2f);

  std::vector<float> distances;
  for (const Ref<GameObject>& piece : pieces) {
    distances.push_back(glm::distance(Vec2(piece->Position()), middle));
  }
  RunSeconds(0.3f);
  // Seen from a point that moves with the shared velocity (3, 2), each piece only goes outwards, 5
  // * 0.3 = 1.5 units. Gravity would have added a fall of about 0.44, so the pieces must also have
  // taken over the carrier's gravity scale of 0.
  const Vec2 carried = middle + Vec2(3, 2) * 0.3f;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_NEAR(glm::distance(Vec2(pieces[i]->Position()), carried), distances[i] + 5 * 0.3f, 0.05f);
  }

  fracture->Shatter();
  EXPECT_EQ(whole->ChildCount(), children + 8) << "a second shatter adds nothing";
  EXPECT_EQ(fracture->Fragments().size(), 8u);
}

TEST_F(SpriteFractureTest, PiecesOfASpinningBodyGoOnAsItsPointsWent) {
  Physics::SetGravity({0, 0});
  const Ref<GameObject> whole = Crate({6, -3}, R"(<RigidBody/><BoxCollider dimensions="10" offset="2 0"/>)");
  const auto body = whole->GetComponent<RigidBody>();
  body->SetAngularVelocity(90);
  RunFrames();
  // The body turns about the centre of its collider, two units along its own x axis from the
  // centre of the sprite. Taking the sprite's centre instead would give the pieces wrong
  // velocities.
  const Vec2 hub = Vec2(whole->Position()) + DirectionOf(whole->Rotation()) * 2.0f;
  const auto fracture = whole->GetComponent<SpriteFracture>();
  fracture->SetBurst(0);
  fracture->Shatter();

  for (const Ref<GameObject>& piece : fracture->Fragments()) {
    const Vec2 arm = Vec2(piece->Position()) - hub;
    // 90 degrees per second are pi / 2 radians, and a point on a turning body moves at right
    // angles to its arm, at that rate times the arm's length.
    const Vec2 expected = Vec2(-arm.y, arm.x) * (kPi / 2);
    EXPECT_THAT(piece->GetComponent<RigidBody>()->Velocity(), IsAt(expected.x, expected.y)) << piece->Name();
  }
}

TEST_F(SpriteFractureTest, PiecesInPlaceShowTheSpriteAsItWasMirrored) {
  Spawn(R"(<Camera halfHeight="10"/>)");
  const Ref<GameObject> whole = Crate({0, 0}, "", R"(flipX="true")");
  whole->GetComponent<SpriteFracture>()->SetPieceCount(16);
  // No frame runs between this and the screenshot, so the pieces still stand where the sprite was.
  whole->GetComponent<SpriteFracture>()->Shatter();

  const Bitmap shot = TakeScreenshot({96, 54});
  int looked = 0;
  for (const Ref<GameObject>& piece : whole->GetComponent<SpriteFracture>()->Fragments()) {
    const Vec2 at = piece->Position();
    if (std::abs(at.x) < 1.5f) {
      continue;  // Too near the line between the colours.
    }
    // The view is 20 units high and the shot 54 pixels, which makes 2.7 pixels to a unit around
    // the middle at (48, 27). Rows count downwards, hence the minus. Red is drawn on the left, so
    // after the flip blue has to be there.
    const Pixel pixel = shot.At(RoundToInt(48 + at.x * 2.7f), RoundToInt(27 - at.y * 2.7f));
    SCOPED_TRACE(fmt::format("{} at {}, {}", piece->Name(), at.x, at.y));
    EXPECT_EQ(pixel, at.x < 0 ? kBlue : kRed);
    ++looked;
  }
  // Without this, a cut whose pieces were all skipped would pass without a look at any colour.
  EXPECT_GE(looked, 6);
}

TEST_F(SpriteFractureTest, TheSeedDecidesTheCutAndPiecesKeepTheObjectsLayerUnlessTold) {
  Random::SeedAll(5);
  const Ref<GameObject> first = Crate({0, 0}, "");
  first->GetComponent<SpriteFracture>()->Shatter();
  // Seeding again repeats the stream for the second crate. The third goes on from where the second
  // left off, so its cut differs.
  Random::SeedAll(5);
  const Ref<GameObject> second = Crate({30, 0}, "");
  second->GetComponent<SpriteFracture>()->Shatter();
  const Ref<GameObject> third = Crate({60, 0}, "");
  third->GetComponent<SpriteFracture>()->Shatter();

  EXPECT_EQ(OutlinesOf(*first), OutlinesOf(*second));
  EXPECT_NE(OutlinesOf(*first), OutlinesOf(*third));
  EXPECT_EQ(first->GetComponent<SpriteFracture>()->Fragments()[0]->GetLayer(), Layer::Named("Enemy"));
}

TEST_F(SpriteFractureTest, PiecesFallOntoTheGroundAndFadeBeforeTheDestroyerTakesThem) {
  Put("Ground", {0, 0}, R"(<BoxCollider dimensions="80 2" offset="0 -1"/>)");
  const Ref<GameObject> whole = Crate({0, 1.25f}, R"(<RigidBody/><BoxCollider dimensions="10"/>
                                                     <TimedDestroyer delay="3" enabled="false"/>)");
  whole->SetLocalScale(0.25f);
  whole->GetComponent<SpriteFracture>()->SetPieceLayer("Default");
  RunSeconds(1);
  ASSERT_NEAR(whole->Position().y, 1.25f, 0.02f) << "the crate stands on the ground";
  // The destroyer starts disabled so that its three seconds begin here and not while the crate
  // settles.
  whole->GetComponent<TimedDestroyer>()->SetEnabled(true);
  whole->GetComponent<SpriteFracture>()->Shatter();
  const std::vector<Ref<GameObject>> pieces = whole->GetComponent<SpriteFracture>()->Fragments();

  // After 2.25 of the 3 seconds, 0.75 remain and the pieces are still opaque. Half a second later
  // 0.25 remain and the alpha is 0.5, which fits a fade over the last half second.
  RunSeconds(2.25f);
  float highest = -INFINITY;
  for (const Ref<GameObject>& piece : pieces) {
    const Rect bounds = piece->GetComponent<PolygonCollider>()->WorldShape().Bounds();
    EXPECT_GT(bounds.min.y, -0.05f) << piece->Name() << " went through the ground";
    highest = std::max(highest, bounds.max.y);
    EXPECT_NEAR(piece->GetComponent<SpritePiece>()->GetColor().a, 1, 1e-3f);
  }
  EXPECT_LT(highest, 2.25f) << "the pieces of the top fell";

  RunSeconds(0.5f);
  for (const Ref<GameObject>& piece : pieces) {
    EXPECT_NEAR(piece->GetComponent<SpritePiece>()->GetColor().a, 0.5f, 0.05f);
  }
  // This passes the delay at 3.05 seconds. The pieces are children of the crate and go with it.
  RunSeconds(0.3f);
  EXPECT_FALSE(whole);
  EXPECT_TRUE(std::ranges::none_of(pieces, [](const Ref<GameObject>& piece) { return bool(piece); }));
}

TEST_F(SpriteFractureTest, BadSettingsAndAnObjectWithoutASpriteAreRefused) {
  for (const std::string_view attributes : {R"(pieces="0")", R"(pieces="65")", R"(pieceLayer="Nowhere")"}) {
    SCOPED_TRACE(attributes);
    EXPECT_THAT(ErrorOf([&] { Spawn(fmt::format(R"(<SpriteFracture {}/>)", attributes)); }),
                AnyOf(HasSubstr("pieces"), HasSubstr("Nowhere")));
  }
  const Ref<GameObject> bare = Spawn(R"(<Object name="Bare"><SpriteFracture/><SpriteRenderer/></Object>)");
  EXPECT_THAT(ErrorOf([&] { bare->GetComponent<SpriteFracture>()->Shatter(); }), HasSubstr("Bare has no sprite"));
  // A refused shattering must not leave some pieces behind.
  EXPECT_EQ(bare->ChildCount(), 0);
}

}  // namespace
}  // namespace velmarsk
