/*
 * Checks how a stage is built from a level template and a JSON map file, and how its things are
 * pooled, read back and cleared. Run stores both texts under the car's number, picks that car in
 * the shared CarManager and initialises a CarMapSystem; the tests then look at the scene, by tag,
 * and at the system's chunk lists. Some tests skip Run and call GetMapObject or MapElementSaver
 * directly.
 */
#include "Core/Pool/PoolManager.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Map/CarMapSystem.h"
#include "Game/Car/Map/MapBgScrollBase.h"
#include "Game/Car/Map/MapElementSaver.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using ::testing::ElementsAre;

/// Runs on stages of the test's own. Car n plays stage n, and the stages are loaded once each.
class CarMapSystemTest : public GameTest {
 protected:
  // Run puts the car's number behind the first "Test" in the template, so a template passed to it
  // must contain that word. The folder in fileName plays no part: car 1 gets Maps/Test1.json,
  // while its text lies under CarMap/Test1.json.
  static constexpr std::string_view kStage = R"(
    <Object>
      <MapElementSaver fileName="Maps/Test.json"/>
      <Object name="spawPoint" pos="12 4"/>
    </Object>)";

  CarMapSystemTest() {
    AddTable("tbcar", "Id\tStage\n1\t1\n2\t2\n3\t3\n4\t4");
    AddContent("Prefab/CarMode/Item/Thing.xml", R"(<Object tag="Thing"/>)");
    AddContent("Prefab/CarMode/Item/Broken.xml", R"(<Object tag="Thing"><Nothing/></Object>)");
    StartFramework();
    UserCarManager::Instance().Load();
    CarManager::Instance().FightParam.CarId = 1;
  }

  /// A run of the car, whose stage is the template given, with this map file "CarMap/Test<car>" (none for nullopt).
  std::unique_ptr<CarMapSystem> Run(std::optional<std::string_view> mapFile, std::string_view stage = kStage,
                                    int car = 1) {
    std::string text(stage);
    text.replace(text.find("Test"), 4, fmt::format("Test{}", car));
    AddContent(fmt::format("Prefab/CarMode/Stage/Level{}.xml", car), text);
    if (mapFile) {
      AddContent(fmt::format("CarMap/Test{}.json", car), *mapFile);
    }
    CarManager::Instance().FightParam.CarId = car;
    auto map = std::make_unique<CarMapSystem>(CarManager::Instance());
    map->Initialize();
    return map;
  }

  // Packs x, y and the turn in degrees into one vector, so the third number is an angle and not a
  // depth.
  static std::vector<Vec3> Things() {
    std::vector<Vec3> places;
    for (const Ref<GameObject>& thing : Scene::Instance().FindAllWithTag("Thing")) {
      places.push_back(Vec3(Vec2(thing->Position()), thing->Rotation()));
    }
    return places;
  }

  static std::string Element(float x, float rotation = 0, std::string_view name = "Thing") {
    return fmt::format(R"({{"position": {{"x": {}, "y": 1, "z": 0, "rotationZ": {}}}, "prefabName": "{}"}})", x,
                       rotation, name);
  }
};

TEST_F(CarMapSystemTest, PlacesTheChunksOfTheFileInRisingOrderAndOnlyOnce) {
  // Written out of order, with a gap at 1, a chunk that is too far to reach by counting, and one beyond any number of
  // chunks, which is left out alone.
  const auto map = Run(fmt::format(R"({{"2": [{}], "0": [{}, {}, {}, {}], "2147483647": [{}], "3000000000": [{}]}})",
                                   Element(90), Element(5, 330), Element(8, 0, "Missing"), Element(9, 0, "Broken"),
                                   Element(30), Element(1e6), Element(2e6)));
  // Missing has no template and gives one error; Broken gives two, one for its XML file and one
  // for the prefab. Chunk 0 goes on after both, so its fourth element, at 30, is still placed.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load prefab: Missing"), HasSubstr("Broken.xml"),
                                        HasSubstr("Failed to load prefab: Broken")));

  // 2147483647 is the largest 32-bit int, so a loop counting up to it would take two billion
  // steps; 3000000000 does not fit at all.
  EXPECT_THAT(map->LoadedChunks(), ElementsAre(0, 2, 2147483647));
  EXPECT_EQ(map->LastChunk(), 2147483647);
  EXPECT_THAT(map->GetSpawnPoint(), IsAt(12, 4));
  const std::vector<Vec3> things = Things();
  // Of the seven elements written, two have no usable template and one sits in the dropped chunk,
  // which leaves those at 5, 30, 90 and 1000000.
  ASSERT_EQ(things.size(), 4u);
  EXPECT_EQ(things[0], Vec3(5, 1, 330)) << "the turn is placed as written";
  EXPECT_EQ(things[1], Vec3(30, 1, 0));
  EXPECT_EQ(things[2], Vec3(90, 1, 0));

  // Chunk 0 is already loaded and chunk 1 is not in the file, so neither call may add a thing.
  map->LoadChunk(0);
  map->LoadChunk(1);
  EXPECT_EQ(Things().size(), 4u);
}

TEST_F(CarMapSystemTest, OnlyNegativeChunksPlaceNothing) {
  const auto map = Run(fmt::format(R"({{"-3": [{}], "-1": [{}]}})", Element(-100), Element(-10)));

  // The last chunk is the highest number in the file, even when that chunk places nothing.
  EXPECT_EQ(map->LastChunk(), -1);
  EXPECT_THAT(map->LoadedChunks(), IsEmpty());
  EXPECT_THAT(Things(), IsEmpty());
}

TEST_F(CarMapSystemTest, ABrokenFileOrAStageWithoutItsSpawnPointPlacesNothingAndSaysSo) {
  constexpr std::string_view kNoSpawnPoint = R"(<Object><MapElementSaver fileName="Test"/></Object>)";
  // Each case takes a car of its own, because a stage is loaded only once. In the second case one
  // bad key discards the sound chunk 0 beside it: a file counts whole or not at all.
  const std::tuple<int, std::string, std::string_view, std::string_view, Vec2> cases[] = {
      {1, R"({"0": [)", kStage, "cannot be read", {12, 4}},
      {2, fmt::format(R"({{"zero": [], "0": [{}]}})", Element(5)), kStage, "cannot be read", {12, 4}},
      {3, fmt::format(R"({{"0": [{}]}})", Element(5)), kNoSpawnPoint, "has no spawPoint", {0, 0}},
  };
  for (const auto& [car, file, stage, error, spawn] : cases) {
    const auto map = Run(file, stage, car);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << error;
    EXPECT_THAT(map->MapData(), IsEmpty());
    EXPECT_THAT(Things(), IsEmpty());
    // The spawn point comes from the stage template, so a bad file leaves it at 12, 4; without a
    // spawPoint it falls back to the origin.
    EXPECT_THAT(map->GetSpawnPoint(), IsAt(spawn.x, spawn.y)) << error;
  }
  // A missing file is no fault.
  EXPECT_THAT(Run(std::nullopt, kStage, 4)->MapData(), IsEmpty());
}

TEST_F(CarMapSystemTest, APooledStageStaysWhereItIsAndANewOneStandsAtTheBack) {
  AddContent("Prefab/CarMode/Stage/Level1.xml", kStage);
  const Ref<GameObject> made = CarMapSystem::GetMapObject("Level1");
  EXPECT_EQ(made->Position(), Vec3(0, 0, 1));

  // Place and depth both differ from what a new stage gets, so a reset on reuse would show.
  made->SetPosition(Vec3(300, 2, 0));
  PoolManager::Instance().Push("Prefab/CarMode/Stage/Level1", made);
  EXPECT_EQ(CarMapSystem::GetMapObject("Level1"), made);
  EXPECT_EQ(made->Position(), Vec3(300, 2, 0));
  // Level9 has no template and yields an empty Ref silently; Level8 has one that cannot be built,
  // and only that is reported.
  EXPECT_FALSE(CarMapSystem::GetMapObject("Level9"));
  AddContent("Prefab/CarMode/Stage/Level8.xml", "<Object><Nothing/></Object>");
  EXPECT_FALSE(CarMapSystem::GetMapObject("Level8"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level8.xml")));
}

TEST_F(CarMapSystemTest, TheSaverLaysAMapOutBelowItselfTakingPooledThingsFirst) {
  const Ref<GameObject> stage = Spawn(R"(<Object pos="5 5"><MapElementSaver/></Object>)");
  const Ref<GameObject> pooled = CarMapSystem::AddItem("Thing");
  PoolManager::Instance().Push("Prefab/CarMode/Item/Thing", pooled);
  // Chunk 3 is written first, yet chunk 0 is laid out first, so the element at 1 gets the only
  // pooled thing and the one at 130 a new object.
  const MapChunks map = ParseMapFile(
      fmt::format(R"({{"3": [{}], "0": [{}, {}]}})", Element(130, 330), Element(1), Element(2, 0, "Missing")));

  stage->GetComponent<MapElementSaver>()->InstantiateMapElements(map);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load prefab: Missing")));
  ASSERT_EQ(stage->ChildCount(), 2);
  EXPECT_EQ(stage->Child(0), pooled);
  // The stage stands at 5, 5, so finding 1, 1 and not 6, 6 shows that the file's positions are in
  // the world, not relative to the stage.
  EXPECT_EQ(Vec3(Vec2(pooled->Position()), pooled->Rotation()), Vec3(1, 1, 0));
  EXPECT_EQ(Vec3(Vec2(stage->Child(1)->Position()), stage->Child(1)->Rotation()), Vec3(130, 1, 330));
}

TEST_F(CarMapSystemTest, TheSaverReadsBackWhatIsLaidOutBelowItAndClearsItAway) {
  const Ref<GameObject> stage = Spawn(R"(<Object><MapElementSaver screenWidth="20"/></Object>)");
  const Ref<MapElementSaver> saver = stage->GetComponent<MapElementSaver>();
  saver->InstantiateMapElements(ParseMapFile(fmt::format(R"({{"0": [{}, {}], "2": [{}]}})", Element(10, 0, "Tyres"),
                                                         Element(12, 0, "Thing"), Element(50, 330, "Coin"))));
  stage->Child(2)->SetName("Coin (3)");
  stage->Child(2)->SetRotation(-30);

  const MapChunks read = saver->CollectMapElements();
  // With chunks 20 wide, the tyres at 10 fall in chunk 0 and the coin at 50 in chunk 2 (50 / 20 =
  // 2.5). The object tagged Thing is not read, and for the same reason it survives the removal
  // below.
  ASSERT_EQ(read.size(), 2u) << "only the things of the stage are read";
  ASSERT_EQ(read.at(0).size(), 1u);
  EXPECT_EQ(read.at(0)[0].prefabName, "Tyres");
  ASSERT_EQ(read.at(2).size(), 1u);
  EXPECT_EQ(read.at(2)[0].prefabName, "Coin");
  EXPECT_EQ(read.at(2)[0].position.ToVector3(), Vec3(50, 1, 0));
  EXPECT_EQ(read.at(2)[0].position.rotationZ, 330);

  saver->RemoveAllMapElements();
  ASSERT_EQ(stage->ChildCount(), 1);
  EXPECT_EQ(stage->Child(0)->Tag(), "Thing");
}

TEST_F(CarMapSystemTest, TheBackdropHangsOnTheCameraInTheStagesPictures) {
  const Ref<GameObject> camera = Spawn(R"(<Camera pos="40 3"/>)");
  // Set before Run, because the backdrop is hung on this camera during initialisation.
  CarManager::Instance().FollowCamera = camera;
  const auto map = Run(std::nullopt);

  const Ref<MapBgScrollBase> backdrop = camera->GetComponentInChildren<MapBgScrollBase>();
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(backdrop->layerSprite1->sprite->Path(), "Image/CarBg/map1/1");
  EXPECT_EQ(backdrop->layerSprite32->sprite->Path(), "Image/CarBg/map1/3");
  EXPECT_EQ(backdrop->layerSprite53->sprite->Path(), "Image/CarBg/map1/5");
}

}  // namespace
}  // namespace velmarsk
