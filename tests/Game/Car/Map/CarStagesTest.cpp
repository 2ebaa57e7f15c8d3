/*
 * Loads the three shipped levels through CarMapSystem and checks their layout and map files as
 * data, without driving a car through them.
 */
#include <filesystem>

#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"
#include "Game/Car/CarConst.h"
#include "Game/Car/Map/CarMapSystem.h"
#include "Game/Car/Map/MapElementSaver.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class CarStagesTest : public GameTest {
 protected:
  CarStagesTest() { StartFramework(); }
};

// What a run needs of each shipped stage: a spawn point on the ground, a touchable end point well inside the ground,
// and a map file that reads.
TEST_F(CarStagesTest, EachStageCanBeDrivenFromItsSpawnPointIntoItsEndPoint) {
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    const Ref<GameObject> level = CarMapSystem::GetMapObject(fmt::format("Level{}", stage));
    ASSERT_TRUE(level);
    const std::vector<Vec2> ground = level->Find("Ground")->GetComponent<ChainCollider>()->Points();
    EXPECT_EQ(level->Find("Ground")->GetLayer(), Layer::Named(CarLayer::Ground));
    // Points with the same x still count as sorted, so a vertical step in the ground passes.
    ASSERT_TRUE(std::ranges::is_sorted(ground, {}, &Vec2::x)) << "the ground blocks from above only from left to right";

    const Vec3 spawn = level->Find("spawPoint")->Position();
    // Leaves more than 20 units of ground behind the car at the start.
    EXPECT_GT(spawn.x, ground.front().x + 20);
    // The height is measured from the first ground point, not from the ground under the spawn
    // point: 3.5 to 4.5 units above it pass.
    EXPECT_NEAR(spawn.y - ground.front().y, 4, 0.5f);

    const Ref<GameObject> end = level->Find("EndPoint");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->Tag(), CarTag::EndPoint);
    const Ref<Collider> barrier = end->GetComponent<Collider>();
    ASSERT_TRUE(barrier);
    EXPECT_FALSE(barrier->IsTrigger()) << "the car hears the end point by colliding with it";
    EXPECT_GT(end->Position().x, 1500 + spawn.x);
    EXPECT_GT(ground.back().x, end->Position().x + 200) << "the car coasts on after the end point";

    const std::string file = level->GetComponent<MapElementSaver>()->fileName;
    // Only the stem of fileName is used, so its folder and extension may be anything as long as
    // CarMap holds a JSON file of that name.
    const auto text = Assets::ReadBytes("CarMap/" + std::filesystem::path(file).stem().string(), ".json");
    ASSERT_TRUE(text) << file;
    EXPECT_THAT(ParseMapFile(*text), ::testing::Not(IsEmpty()));
  }
}

}  // namespace
}  // namespace velmarsk
