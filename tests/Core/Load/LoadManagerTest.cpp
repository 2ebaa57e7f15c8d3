/*
 * Loads prefabs and lists through LoadManager and checks when callbacks run, what state a box
 * arrives in and what a missing asset does.
 */
#include "Core/Load/LoadManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using LoadManagerTest = GameTest;

TEST_F(LoadManagerTest, OnlyACachedAssetArrivesInsideTheCallAndNoneReachesADeadOwner) {
  AddContent("Box.xml", R"(<Object anchor="fill" scale="2"/>)");
  std::vector<Ref<GameObject>> arrived;
  const auto keep = [&](Ref<GameObject> box) { arrived.push_back(box); };
  auto gone = std::make_unique<Tracked>();

  // The box is not cached yet, so both requests wait for a frame, and the first loses its owner
  // before that.
  LoadManager::UILoadAsync("Box", {gone.get(), keep});
  LoadManager::UILoadAsync("Box", {this, keep}, kCached);
  gone.reset();
  EXPECT_THAT(arrived, IsEmpty());
  RunFrames();
  // Cached by now, the box arrives before the call returns, with no further frame.
  LoadManager::UILoadAsync("Box", {this, keep});

  ASSERT_EQ(arrived.size(), 2u);
  EXPECT_EQ(Scene::Instance().Root().ChildCount(), 3) << "two boxes and the frame driver";
  EXPECT_THAT(arrived[1]->GetRect().OffsetMin(), IsAt(1, 1));
  // The scale of 2 in the markup ends as 1 on the loaded box.
  EXPECT_THAT(arrived[1]->LocalScale(), IsAt(1, 1));
}

TEST_F(LoadManagerTest, AListReportsEachEntryAndMapsAMissToNull) {
  std::string progress;
  const auto loaded =
      LoadManager::LoadList({{ResType::AUDIOCLIP, "Audio/button_click", kCached}, {ResType::PREFAB, "Gone", kCached}},
                            {this, [&](float done, float total) { progress += fmt::format("{}/{} ", done, total); }});
  // The missing prefab still counts as a step, whereas UILoad on its own throws for it.
  EXPECT_EQ(progress, "1/2 2/2 ");
  EXPECT_EQ(loaded.at("Gone"), nullptr);
  EXPECT_NE(AssetCacheManager::Instance().getAudio("Audio/button_click"), nullptr);
  EXPECT_THAT(ErrorOf([] { LoadManager::UILoad("Gone"); }), HasSubstr("'Gone'"));
}

}  // namespace
}  // namespace velmarsk
