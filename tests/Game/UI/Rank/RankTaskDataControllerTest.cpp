/*
 * Checks the data behind the rank screens without any view: login claims and task replies go in,
 * and the sorted task rows come out. A login or a paid claim starts a refresh, and the reply to it
 * rebuilds the reached tasks, which are then split by the claimed ids into claimable and claimed.
 * Board requests are separate and hand their result to a callback. Unreadable entries are reported
 * as errors without losing the readable ones beside them.
 */
#include "Game/UI/Rank/RankTaskDataController.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using ::testing::SizeIs;

/// Tasks 1, 2 and 3 of board 1 and task 4 of board 2, each paying 100 gold.
class RankTaskDataControllerTest : public GameServerTest {
 protected:
  RankTaskDataControllerTest() {
    AddTable("tbreward", "Id\tContent\n3001\t1|100");
    AddTable("tbplayerrank",
             "Id\tRankType\tTaskDesc\tReward\n1\t1\tReach 5\t3001\n2\t1\tReach 9\t3001\n"
             "3\t1\tReach 12\t3001\n4\t2\tWin 3\t3001");
    Connect();
  }

  static RankTaskDataController& Ranks() { return RankTaskDataController::Instance(); }

  static Json Reached(int id, std::string_view name) {
    return {{"specId", id}, {"playerInfo", {{"name", name}, {"headId", 3}, {"headFrame", 4}, {"headUrl", "u"}}}};
  }

  // Each row reads as id, state and achiever. State 1 is claimable, 2 is not reached and 3 is
  // claimed, and the rows come in that order, with "-" where nobody has reached the task.
  static std::vector<std::string> Rows(int rankType) {
    std::vector<std::string> rows;
    for (const RankTaskDataModel& row : Ranks().GetRankTasks(rankType)) {
      rows.push_back(fmt::format("{} {} {}", row.TaskInfo.Id, row.State, row.UserInfo ? row.UserInfo->name : "-"));
    }
    return rows;
  }
};

TEST_F(RankTaskDataControllerTest, TheLoginsClaimsSortTheReachedTasksOfEachRefresh) {
  // Only the second entry, whose `received` is not a list, counts as an error. The third has no
  // `received` and is passed over quietly.
  Ranks().OnInit(R"({"userServerRanks":[{"received":[2]},{"received":"x"},{"type":2}]})");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_TRUE(Ranks().IsRefreshing);
  Answer(RequestId::PLAY_RANK_TASK,
         {{"ranks", {Reached(2, "Ada"), Reached(3, "Bo"), Reached(3, "Cy"), Reached(9, "Di"), Reached(4, "Ed")}}});
  EXPECT_THAT(TakeErrors(), SizeIs(2));  // The second of task 3, and task 9 that the table lacks.
  EXPECT_FALSE(Ranks().IsRefreshing);
  // One request of type 1 is enough for both boards, as the reply also carries task 4 of board 2.
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1707 {"type":1})"));
  EXPECT_EQ(Ranks().TaskCanGot[3].headFrame, 4);

  EXPECT_THAT(Rows(1), ElementsAre("3 1 Bo", "1 2 -", "2 3 Ada"));
  EXPECT_THAT(Rows(2), ElementsAre("4 1 Ed"));

  Ranks().OnInit("{}");  // A login without the claims keeps them.
  // A reply without `ranks` still ends the refresh and leaves no task reached.
  Answer(RequestId::PLAY_RANK_TASK, {{"list", Json::array()}});
  EXPECT_FALSE(Ranks().IsRefreshing);
  EXPECT_THAT(Ranks().TaskHasGotId, ElementsAre(2));
  // Task 2 is back to state 2 although its id is still held as claimed, because a claimed row also
  // needs the task among the reached ones. Rows of equal state keep the order of their ids.
  EXPECT_THAT(Rows(1), ElementsAre("1 2 -", "2 2 -", "3 2 -"));
}

TEST_F(RankTaskDataControllerTest, AClaimPaysCountsTheTaskAndRefreshes) {
  Ranks().OnInit(R"({"userServerRanks":[]})");
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", {Reached(1, "Ada")}}});
  TakeRequests();
  int marked = 0;
  Ranks().GetReward(1, {this, [&] { ++marked; }});
  // A reply without data neither runs the callback nor starts a refresh, but it does end the wait,
  // so the same claim can be sent again.
  Answer(RequestId::PLAY_RANK_REWARD_GET, nullptr);
  EXPECT_EQ(marked, 0);

  Ranks().GetReward(1, {this, [&] { ++marked; }});
  Answer(RequestId::PLAY_RANK_REWARD_GET, {{"reward", {{"resource", {{"1", 100}}}, {"items", Json::array()}}}});
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(User().GoldCoins(), 200);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1708 {"specId":1})", R"(1708 {"specId":1})", R"(1707 {"type":1})"));
  EXPECT_TRUE(Ranks().IsRefreshing);
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", {Reached(1, "Ada")}}});
  // The server still lists task 1 as reached, but its id is now among the claimed ones, so it
  // moves to state 3 instead of being offered again.
  EXPECT_TRUE(Ranks().TaskCanGot.empty());
  EXPECT_THAT(Rows(1), ElementsAre("2 2 -", "3 2 -", "1 3 Ada"));
}

TEST_F(RankTaskDataControllerTest, ABoardNamesThePlayersInTheirPlacesAndThePlayerWithTheirOwn) {
  User().UserInfo = TUserInfo{.name = "Me"};
  std::vector<RankBoard> boards;
  const auto take = ActionOf<const RankBoard&>{this, [&](const RankBoard& board) { boards.push_back(board); }};
  RankTaskDataController::RequestRank(2, take);
  // Scores come as numbers or as text and both end up as text, so 40 reads "40". The second
  // entry's score is an object, which fits neither and makes the one error.
  Answer(RequestId::PLAY_RANK, {{"rank", -1},
                                {"score", 40},
                                {"rankArray",
                                 {{{"score", "90"}, {"playerInfo", {{"name", "Ada"}, {"headId", 2}}}},
                                  {{"score", {{"points", 80}}}},
                                  {{"score", 70}, {"playerInfo", {{"name", "Cy"}}}}}}});
  RankTaskDataController::RequestRank(1, take);
  // An empty object still counts as a board, with own place 0 and no players, whereas null gives
  // no board at all. Three requests therefore lead to two boards.
  Answer(RequestId::PLAY_RANK, Json::object());
  RankTaskDataController::RequestRank(1, take);
  Answer(RequestId::PLAY_RANK, nullptr);  // Dropped: the screen keeps waiting.

  EXPECT_THAT(TakeRequests(),
              ElementsAre(R"(1706 {"start":0,"end":99,"type":2})", R"(1706 {"start":0,"end":99,"type":1})",
                          R"(1706 {"start":0,"end":99,"type":1})"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  ASSERT_THAT(boards, SizeIs(2));
  const RankBoard& board = boards[0];
  // The reply gives only the player's place and score, and the name is taken from the stored user.
  EXPECT_EQ(std::tuple(board.myInfo.RankIndex, board.myInfo.Score, board.myInfo.UserInfo.name),
            std::tuple(-1, "40", "Me"));
  ASSERT_THAT(board.topPlayerInfos, SizeIs(2));
  EXPECT_EQ(std::tuple(board.topPlayerInfos[0].RankIndex, board.topPlayerInfos[0].Score,
                       board.topPlayerInfos[0].UserInfo.name, board.topPlayerInfos[0].UserInfo.headId),
            std::tuple(1, "90", "Ada", 2));
  EXPECT_EQ(board.topPlayerInfos[1].RankIndex, 3);  // The unreadable second place keeps its place.
  EXPECT_EQ(boards[1].myInfo.RankIndex, 0);
  EXPECT_THAT(boards[1].topPlayerInfos, IsEmpty());
}

}  // namespace
}  // namespace velmarsk
