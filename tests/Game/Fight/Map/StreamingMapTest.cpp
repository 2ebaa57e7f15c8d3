/*
 * Tests maps made of repeated chunks that follow the role, as a vertical column and as a grid in
 * four directions. The fixture enters a battle, puts a bare object in the place of the followed
 * player, and prepares an inactive chunk as the template and an empty object to carry the manager.
 * Each test fills in the manager's fields before the first frame, then moves the role, runs frames
 * and reads the rows of the active chunks.
 */
#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Map/CameraFollow.h"
#include "Game/Fight/Map/StreamingMapManagers.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

// A chunk is a dead bush, 2.5 by 2.25.
constexpr float kChunk = 2.25f;

class StreamingMapTest : public BattleFixture {
 protected:
  StreamingMapTest() {
    EnterBattle(1);
    role = Spawn("<Object name=\"Role\"/>");
    CameraFollow::Instance().player = role;
    chunk = Spawn(R"(<Object name="Chunk" active="false">
                       <SpriteRenderer sprite="Image/Fight/MapSprite/Bush_Dead"/></Object>)");
    manager = Spawn("<Object name=\"Streaming\"/>");
  }

  /// The rows of the active chunks, from the lowest up.
  std::vector<int> Rows() const {
    std::vector<int> rows;
    for (const Ref<GameObject>& child : manager->Children()) {
      if (child->IsActiveSelf()) {
        // Dividing by the chunk height gives the row. Rounding keeps a small float error from
        // turning row 3 into 2.
        rows.push_back(static_cast<int>(std::lround(child->Position().y / kChunk)));
      }
    }
    std::ranges::sort(rows);
    return rows;
  }

  Ref<GameObject> role;
  Ref<GameObject> chunk;
  Ref<GameObject> manager;
};

TEST_F(StreamingMapTest, AColumnOfSevenChunksFollowsTheRoleUpAndDown) {
  const Ref<VerticalDirectionMapManager> column = manager->AddComponent<VerticalDirectionMapManager>();
  column->objName = "Test/Chunk";
  column->mapChunkPrefab = chunk;
  RunFrames(2);
  EXPECT_EQ(Rows(), (std::vector<int>{-3, -2, -1, 0, 1, 2, 3}));
  // Two chunks up shift the whole column by two: -3 to 3 becomes -1 to 5.
  role->SetPosition(Vec3(0, 2 * kChunk, 0));
  RunFrames(2);
  EXPECT_EQ(Rows(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
  // This goes from row 2 to row -1, three rows down in one jump, and the column must still come
  // out without a gap.
  role->SetPosition(Vec3(0, -kChunk, 0));
  RunFrames(2);
  EXPECT_EQ(Rows(), (std::vector<int>{-4, -3, -2, -1, 0, 1, 2}));
}

TEST_F(StreamingMapTest, FourWayChunksCoverTheViewAroundTheRoleAndTheFarOnesGoBackToThePool) {
  const Ref<FourDirectionMapManager> grid = manager->AddComponent<FourDirectionMapManager>();
  grid->objName = "Test/Chunk";
  grid->mapChunkPrefab = chunk;
  RunFrames(2);
  // Rows has one entry for each active chunk and not for each distinct row, so its size is the
  // number of chunks: 25 × 89 = 2225.
  const size_t first = Rows().size();
  // The view is 27 high and 48 wide: 12 chunks each way up and down, 2 × 22 left and right.
  EXPECT_EQ(first, static_cast<size_t>((2 * 12 + 1) * (2 * 44 + 1)));
  role->SetPosition(Vec3(0, kChunk, 0));
  RunFrames(2);
  // One row up, the new top row takes as many chunks as the bottom row gives back, and the ends
  // move from -12 and 12 to -11 and 13.
  EXPECT_EQ(Rows().size(), first);
  EXPECT_EQ(Rows().front(), -11);
  EXPECT_EQ(Rows().back(), 13);
}

}  // namespace
}  // namespace velmarsk
