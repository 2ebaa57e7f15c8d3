/*
 * Renders small scenes and checks single pixels of a screenshot, or the draw list where pixels
 * would not tell. The fixture supplies two pictures and a camera, and the tests spawn their
 * objects into that view. Points are given on a screen of 1920 by 1080 with y upwards, and one
 * screenshot pixel covers 20 by 20 of them. Spawned objects stay, so later checks in a test also
 * depend on what was drawn before.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Particles.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNothing{0, 0, 0, 255};

class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    AddContent("Block.svg", R"(<svg width="400" height="400"><rect width="400" height="400" fill="#fff"/></svg>)");
    // Two frames side by side, red then blue. The pivot at 0 0 puts a frame above and to the right
    // of its object's position.
    AddContent("Strip.svg", R"(
      <svg width="800" height="400" data-frames="2" data-pivot="0 0">
        <defs><rect id="frame" width="400" height="400"/></defs>
        <use href="#frame" fill="#f00"/><use href="#frame" x="400" fill="#00f"/>
      </svg>)");
    Spawn(R"(<Camera halfHeight="10"/>)");
  }

  /// What is drawn at a point of the screen.
  static Pixel At(Vec2 screen) { return TakeScreenshot({96, 54}).At(int(screen.x / 20), 53 - int(screen.y / 20)); }
  // The middle of pixel (48, 26), just right of and above the screen's centre, so a Strip frame at
  // the origin covers it and a mirrored one does not.
  static Pixel AtCenter() { return At({970, 550}); }
};

TEST_F(RendererTest, AThousandSpritesOfOneAtlasTakeOneDrawCall) {
  const char* const kinds[] = {R"(<SpriteRenderer sprite="Block" color="#f80"/>)",
                               R"(<Flipbook sprite="Strip" flash="#fff8"/>)",
                               R"(<SpriteRenderer sprite="Image/Theme/Dot"/>)", R"(<SpriteRenderer sprite="Block"/>)"};
  for (const char* kind : kinds) {
    const Ref<GameObject> original = Spawn(kind);
    // The orders 1 to 249 repeat for each kind, so the kinds alternate when sorted. One batch is
    // possible only if a change of kind needs no new draw call.
    for (int i = 1; i < 250; ++i) {
      Instantiate(original)->GetComponent<Drawable>()->sortingOrder = i;
    }
  }
  DrawList list;
  DrawScene(list, {1280, 720});

  EXPECT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.vertices.size(), (1000u + 250u) * 4) << "each flash is one more quad";
}

TEST_F(RendererTest, SortingLayerBeatsOrderWhichBeatsDepthAndScreenCanvasesBeatAll) {
  Spawn(R"(<SpriteRenderer sprite="Block" color="#f00" pos="0 0 -1"/>)");
  Spawn(R"(<SpriteRenderer sprite="Block" color="#00f"/>)");
  // Both have the same layer and order, so depth decides: z -1 is in front of z 0.
  EXPECT_EQ(AtCenter(), kRed);

  Spawn(R"(<SpriteRenderer sprite="Block" color="#0f0" pos="0 0 5" sortingOrder="1"/>)");
  Spawn(R"(<SpriteRenderer sprite="Block" color="#00f" sortingLayer="Background" sortingOrder="9"/>)");
  EXPECT_EQ(AtCenter(), kGreen);

  // The canvas covers the world in spite of its order of -9. Inside it the later sibling B wins,
  // although A has the higher sortingOrder.
  Spawn(
      R"(<ScreenCanvas sortingOrder="-9"><Image name="A" color="#00f" sortingOrder="5"/><Image name="B" color="#f00"/></ScreenCanvas>)");
  EXPECT_EQ(AtCenter(), kRed);
}

TEST_F(RendererTest, AFlipbookPlaysItsFramesAndTakesTheFlashAndGreyLooks) {
  const auto book = Spawn(R"(<Flipbook sprite="Strip" framesPerSecond="10" loop="false"/>)")->GetComponent<Flipbook>();
  EXPECT_EQ(AtCenter(), kRed);
  // At 10 frames a second 0.24 s is past the second frame's end. A looping book would be back at
  // red; this one stays on blue.
  RunSeconds(0.24f);
  EXPECT_EQ(AtCenter(), kBlue);

  book->flash = {0, 1, 0, 1};
  EXPECT_EQ(AtCenter(), kGreen);

  AddContent("Grey.material", R"(<Material grey="true"/>)");
  // The flash has to go first, or the grey would be that of the green. Pure blue turns into 28,
  // about 0.11 of 255.
  book->flash = kClear;
  book->material = Assets::Require<Material>("Grey");
  EXPECT_EQ(AtCenter(), (Pixel{28, 28, 28, 255}));

  // Mirroring is about the pivot, so the 10 unit wide frame now lies left of the origin.
  book->flipX = true;
  EXPECT_EQ(book->Bounds(), (Rect{{-10, 0}, {0, 10}}));
  EXPECT_EQ(AtCenter(), kNothing);
}

TEST_F(RendererTest, ClippingFillsAndFadeGroupsLimitWhatAnImageCovers) {
  Spawn(R"(
    <ScreenCanvas>
      <ClipRect name="Window" anchor="left" size="200 1080"><Image name="Wide" size="1000" color="#f00"/></ClipRect>
      <Image name="Dial" size="400" color="#0f0" fill="clockwise" fillAmount="0.25"/>
      <FadeGroup name="Half" anchor="right" alpha="0.5"><Image name="Blue" anchor="fill" color="#00f"/></FadeGroup>
    </ScreenCanvas>)");

  // The window spans x 0 to 200 and cuts off the wider image. The dial spans 760 to 1160 by 340 to
  // 740, and a quarter clockwise leaves only its upper right part.
  EXPECT_EQ(At({190, 540}), kRed);
  EXPECT_EQ(At({210, 540}), kNothing);
  EXPECT_EQ(At({1100, 700}), kGreen);
  EXPECT_EQ(At({1100, 400}), kNothing);
  EXPECT_EQ(At({820, 700}), kNothing);
  EXPECT_EQ(At({1900, 540}), (Pixel{0, 0, 128, 255}));
}

TEST_F(RendererTest, CharactersWithoutAShapeDoNotKeepATextFromBeingDrawn) {
  Spawn(R"(<ScreenCanvas><Text name="Mail" font="Fonts/Main_en" text="&#x2060;&#x202C;&#xFE0F;A"/></ScreenCanvas>)");
  DrawList list;
  DrawScene(list, {1280, 720});

  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_FALSE(list.vertices.empty());
}

TEST_F(RendererTest, TheNewestCameraConvertsBetweenWorldScreenAndViewport) {
  const Ref<GameObject> object = Spawn(R"(<Camera halfHeight="9" pos="100 0"/>)");
  const Camera& camera = *Camera::Main();

  EXPECT_THAT(camera.WorldToScreen({116, 9}), IsAt(1920, 1080));
  EXPECT_THAT(camera.ViewportToWorld({0, 0.5f}), IsAt(84, 0));
  EXPECT_THAT(camera.View().Size(), IsAt(32, 18));

  object->Destroy();
  EXPECT_EQ(Camera::Main()->halfHeight, 10);
}

TEST_F(RendererTest, ParticlesBurstWhereTheyWerePutAndPlayUntilTheLastIsGone) {
  const Ref<GameObject> object = Spawn(R"(
    <Particles pos="-10 0" burst="5" duration="0.1" lifetime="0.5" speed="0" startSize="4" color="#f00" worldSpace="true"/>)");
  const Ref<Particles> particles = object->GetComponent<Particles>();
  // The burst happens in the first frame, hence here and not at the spawn point. The later move to
  // x 10 must not take the world space particles along.
  object->SetPosition(Vec2(0, 0));
  RunFrames();
  object->SetPosition(Vec2(10, 0));
  EXPECT_EQ(AtCenter(), kRed);

  RunSeconds(0.4f);
  EXPECT_EQ(particles->Count(), 5);
  RunSeconds(0.2f);
  EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
}  // namespace velmarsk
