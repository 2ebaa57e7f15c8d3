#include "Engine/Render/Camera.h"
#include "Game/Car/Map/CarFollowCamera.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class CarCameraTest : public GameTest {
 protected:
  CarCameraTest() {
    // 10 units wide.
    AddContent("Block.svg", R"(<svg width="400" height="400"><rect width="400" height="400" fill="#fff"/></svg>)");
    StartFramework();
  }
};

TEST_F(CarCameraTest, TheCameraKeepsTheCarAtThirtyPercentOfTheWidthAndMidHeight) {
  const Ref<GameObject> camera = Spawn(R"(<Camera halfHeight="15"><CarFollowCamera/></Camera>)");
  const Ref<GameObject> car = Spawn(R"(<Object tag="Player" pos="100 7"/>)");
  RunFrames(2);

  const Ref<Camera> view = camera->GetComponent<Camera>();
  EXPECT_THAT(view->WorldToViewport(car->Position()), IsAt(0.3f, 0.5f));
  // Far in one frame, and still where it belongs: nothing smooths it.
  car->SetPosition(Vec2(180, -20));
  RunFrames(1);
  EXPECT_THAT(view->WorldToViewport(car->Position()), IsAt(0.3f, 0.5f));
}

TEST_F(CarCameraTest, ABackdropLayerJumpsOnByItsWidthAndSoNeverFallsBehind) {
  const Ref<GameObject> camera = Spawn(R"(<Camera halfHeight="15"/>)");
  const Ref<GameObject> backdrop = Spawn(R"(
    <Object>
      <ParallaxBackground layerSpeed="1, 0.5" layerObjects="Sky, Hills"/>
      <SpriteRenderer name="Sky" sprite="Block"/>
      <SpriteRenderer name="Hills" sprite="Block"/>
    </Object>)");
  const Ref<GameObject> sky = backdrop->Find("Sky");
  const Ref<GameObject> hills = backdrop->Find("Hills");
  RunFrames(1);

  // Half the camera's pace: at 24 the hills have fallen 12 behind, more than a width, and jump on by one.
  camera->SetPosition(Vec2(8, 3));
  RunFrames(1);
  EXPECT_THAT(hills->Position(), IsAt(4, 3));
  camera->SetPosition(Vec2(24, 3));
  RunFrames(2);
  EXPECT_THAT(hills->Position(), IsAt(22, 3));
  EXPECT_THAT(sky->Position(), IsAt(24, 3));

  // Out and back: the layer is never more than its width and a step away from the camera.
  std::vector<float> path;
  for (float x = 24; x < 144; x += 0.6f) {
    path.push_back(x);
  }
  for (float x = 144; x > -96; x -= 0.6f) {
    path.push_back(x);
  }
  for (const float x : path) {
    camera->SetPosition(Vec2(x, 3));
    RunFrames(1);
    ASSERT_LE(std::abs(hills->Position().x - x), 10.5f) << "at " << x;
  }
}

}  // namespace
}  // namespace velmarsk
