/*
 * Drives the leaderboard from the lobby button to the task pop-up with real taps, while the test
 * answers each request as the server. Opening the board sends two requests, one for the rank tasks
 * and one for the players, and the board is drawn only when both have been answered. The fixture's
 * readers turn the podium, the list and the task rows into plain strings in screen order. Most
 * checks are about replies that are late, refused, out of order or of a different length from the
 * one before.
 */
#include <ranges>

#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Rank/CommonItemRankBase.h"
#include "Game/UI/Rank/ItemRankTask.h"
#include "Game/UI/Rank/PlayerRankScrollView.h"
#include "Game/UI/Rank/PlayerRankTaskPopBase.h"
#include "Game/UI/Rank/PlayerRankUiBase.h"
#include "Game/UI/Rank/RankTaskDataController.h"
#include "Game/UI/Rank/RankTaskScrollView.h"
#include "Game/UI/Rank/Top3RankItemBase.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::SizeIs;

/// The lobby, and tasks 1, 2 and 3 of board 1 and task 4 of board 2, each paying 100 gold.
class PlayerRankTest : public GameServerTest {
 protected:
  PlayerRankTest() {
    AddTable("tbreward", "Id\tContent\n3001\t1|100");
    AddTable("tbplayerrank",
             "Id\tRankType\tTaskDesc\tReward\n1\t1\tReach 5\t3001\n2\t1\tReach 9\t3001\n"
             "3\t1\tReach 12\t3001\n4\t2\tWin 3\t3001");
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n801\t60\n1010\t1|200,1|400,1|650,1|1000,1|1500");
    Connect();
    Seed("WinChapter", 8);  // The leaderboard opens with chapter 8 won.
    // Runs after the chapter is seeded and before the lobby is made, so that the leaderboard
    // button is already open when the tests tap it.
    UnLockManager::Instance().Init();
    Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
    RunFrames(2);
    TakeRequests();  // The lobby's own.
  }

  static RankTaskDataController& Ranks() { return RankTaskDataController::Instance(); }

  static Json Player(std::string_view name) { return {{"name", name}, {"headId", 1}, {"headFrame", 1}}; }

  /// `count` players with falling scores, and the player's own place.
  static Json Board(int count, const Json& own = -1) {
    Json players = Json::array();
    for (int place = 1; place <= count; ++place) {
      // Place 1 scores 999 and place 100 scores 900, so the order of the array is also the order
      // of the scores.
      players.push_back({{"score", 1000 - place}, {"playerInfo", Player(fmt::format("P{}", place))}});
    }
    Json board = {{"score", 12}, {"rankArray", players}};
    // A null `own` leaves `rank` out of the reply altogether, which the board shows as "0", while
    // the default of -1 shows as "999+".
    if (!own.is_null()) {
      board["rank"] = own;
    }
    return board;
  }

  static Json Reached(int id, std::string_view name) { return {{"specId", id}, {"playerInfo", Player(name)}}; }

  // The wait lets the window finish opening before it is looked up. The reference is good only
  // while the window exists, so it must not be used after closing it.
  PlayerRankUiBase& Open() {
    Tap("ButtonRank");
    RunSeconds(0.6f);
    return *Screen::Single("_PlayerRank")->GetComponent<PlayerRankUiBase>();
  }

  PlayerRankTaskPopBase& OpenTasks() {
    Tap("Controls/Rewards");
    RunSeconds(0.6f);
    return *Screen::Single("_PlayerRankTaskPop")->GetComponent<PlayerRankTaskPopBase>();
  }

  /// The names of the three podium places.
  static std::vector<std::string> Podium(const PlayerRankUiBase& view) {
    std::vector<std::string> names;
    for (const Ref<Top3RankItemBase>& place : view.top3Content) {
      names.push_back(Screen::TextOf(*place->Object().Find("playerName")));
    }
    return names;
  }

  /// The place texts of the list's rows in view, from the top.
  static std::vector<std::string> Places(const PlayerRankUiBase& view) {
    std::vector<std::pair<float, std::string>> rows;
    // Cells are reused while scrolling, so their order among the children says nothing about their
    // place. Inactive cells and those outside the view are left out, and the rest are sorted by
    // height.
    for (const Ref<GameObject>& cell : view.scrollRect->Object().Find("Content")->Children()) {
      if (cell->IsActiveSelf() && Screen::IsVisible(*cell)) {
        // Height grows upwards, so it is negated to make the ascending sort put the top row first.
        rows.emplace_back(-cell->Position().y, Screen::TextOf(*cell->Find("rankText")));
      }
    }
    std::ranges::sort(rows);
    std::vector<std::string> places;
    for (const auto& row : rows) {
      places.push_back(row.second);
    }
    return places;
  }

  /// Each task row of the pop-up in list order, as its id, achiever and the look of its claim cell.
  static std::vector<std::string> Tasks(const PlayerRankTaskPopBase& view) {
    std::vector<std::pair<float, std::string>> rows;
    for (const Ref<GameObject>& cell : view.scrollRect->Object().Find("Content")->Children()) {
      if (!cell->IsActiveSelf()) {
        continue;
      }
      // The task's id comes from the row's logic object rather than from its texts, so a row that
      // shows the wrong player is still matched to its task.
      const Ref<ItemRankTask> task = cell->GetComponent<ItemRankTaskBase>()->UILogic<ItemRankTask>();
      const Ref<ItemPropBase> item = task->Item();
      const bool isLocked = item->Lock1->IsActiveInHierarchy() || item->Lock2->IsActiveInHierarchy();
      // Received is tested before the locks, so a cell with both looks counts as "claimed".
      // "claim" is what remains when neither applies.
      const std::string look = item->Received() ? "claimed" : isLocked ? "locked" : "claim";
      rows.emplace_back(-cell->Position().y, fmt::format("{} {} {}", task->Task().TaskInfo.Id,
                                                         Screen::TextOf(*cell->Find("playerNameText")), look));
    }
    std::ranges::sort(rows);
    std::vector<std::string> tasks;
    for (const auto& row : rows) {
      tasks.push_back(row.second);
    }
    return tasks;
  }
};

TEST_F(PlayerRankTest, WithoutAReplyTheBoardAndItsTasksSayTheyWait) {
  const PlayerRankUiBase& view = Open();
  // The tasks are asked for before the players. Both requests carry type 1, the board chosen at
  // the start, and the range 0 to 99 asks for a hundred places.
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1707 {"type":1})", R"(1706 {"start":0,"end":99,"type":1})"));
  EXPECT_EQ(Screen::TextOf(view.textNoRank->Object()), "Waiting for the server...");
  EXPECT_THAT(Podium(view), ElementsAre("Open seat", "Open seat", "Open seat"));
  EXPECT_FALSE(view.myRankObject->Object().IsActiveSelf());
  const PlayerRankTaskPopBase& tasks = OpenTasks();
  EXPECT_EQ(Screen::TextOf(tasks.textNoTask->Object()), "Waiting for the server...");
  Tap("_PlayerRankTaskPop/Panel/Close");
  Tap("ButtonBack");
  RunSeconds(0.5f);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::PlayerRank));
  // The replies that come later find nothing to draw on.
  Answer(RequestId::PLAY_RANK, Board(5));
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", Json::array()}});
}

TEST_F(PlayerRankTest, ABoardOfAHundredFillsThePodiumAndScrollsTheRest) {
  PlayerRankUiBase& view = Open();
  Answer(RequestId::PLAY_RANK, Board(100));
  RunFrames(2);
  EXPECT_TRUE(view.textNoRank->Object().IsActiveSelf()) << "drawn before the rank tasks came";
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", Json::array()}});
  RunFrames(2);
  EXPECT_FALSE(view.textNoRank->Object().IsActiveSelf());
  EXPECT_THAT(Podium(view), ElementsAre("P1", "P2", "P3"));
  // The podium takes the first three of the 100 players, which leaves 97 for the list, starting
  // with place 4.
  EXPECT_THAT(view.scrollRect->Items(), SizeIs(97));
  EXPECT_EQ(Places(view).front(), "4");
  // Only enough cells to cover the view are made for the 97 items, and scrolling reuses them.
  EXPECT_LT(view.scrollRect->Object().Find("Content")->Children().size(), 12u);
  EXPECT_EQ(Screen::TextOf(view.myRankObject->rankText->Object()), "999+");
  EXPECT_FALSE(view.rewardRedPoint->IsActiveSelf());

  // The pointer is moved over the list first because the wheel acts on what lies under it. The
  // distance is more than the list needs, so it stops at the last row.
  Input::SendPointerMove(Screen::PointToPress("Board/List"));
  Input::SendWheel({0, -200});
  RunSeconds(1);
  EXPECT_EQ(Places(view).back(), "100");
}

TEST_F(PlayerRankTest, EachBoardReplacesTheOneBeforeWhateverItsLength) {
  PlayerRankUiBase& view = Open();
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", Json::array()}});
  Tap("Controls/Refresh");
  // Opening and refreshing have each left a board request waiting, so two replies are due. The
  // list must end with 97 items and not 194.
  Answer(RequestId::PLAY_RANK, Board(100));
  Answer(RequestId::PLAY_RANK, Board(100));
  RunFrames(2);
  EXPECT_THAT(view.scrollRect->Items(), SizeIs(97));

  Tap("Controls/Refresh");
  // Two players leave the third podium seat open and the list empty, so the cells of the longer
  // board before must go.
  Answer(RequestId::PLAY_RANK, Board(2, nullptr));
  RunFrames(2);
  EXPECT_THAT(Podium(view), ElementsAre("P1", "P2", "Open seat"));
  EXPECT_THAT(view.scrollRect->Items(), IsEmpty());
  EXPECT_THAT(Places(view), IsEmpty());
  EXPECT_EQ(Screen::TextOf(view.myRankObject->rankText->Object()), "0");

  Tap("Controls/Refresh");
  Answer(RequestId::PLAY_RANK, Board(0));
  RunFrames(2);
  EXPECT_EQ(Screen::TextOf(view.textNoRank->Object()), "Nobody is ranked yet");
}

TEST_F(PlayerRankTest, TheBoardChosenIsAskedForAtTheNextRefresh) {
  const PlayerRankUiBase& view = Open();
  TakeRequests();
  // The dropdown counts from 0 and the server's boards from 1, so value 1 asks for type 2.
  // Choosing sends nothing until the refresh.
  view.rankTypeSelect->SetValue(1);
  RunFrames(2);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  Tap("Controls/Refresh");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1706 {"start":0,"end":99,"type":2})"));
  // This answers the task request sent on opening. The pop-up lists the tasks of the board now
  // chosen, and task 4 is the only one of board 2.
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", {Reached(4, "Ed")}}});
  EXPECT_THAT(Tasks(OpenTasks()), ElementsAre("4 Ed claim"));
}

TEST_F(PlayerRankTest, OnlyTheLatestRefreshsBoardIsDrawnWhicheverReplyComesFirst) {
  PlayerRankUiBase& view = Open();
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", Json::array()}});
  view.rankTypeSelect->SetValue(1);
  Tap("Controls/Refresh");
  // The extra argument picks the waiting request by its body, which lets the test choose which of
  // the two is answered first. The reply for board 1 comes after board 2 was asked for, so it must
  // not be drawn.
  Answer(RequestId::PLAY_RANK, {{"start", 0}, {"end", 99}, {"type", 1}}, Board(100));
  RunFrames(2);
  EXPECT_EQ(Screen::TextOf(view.textNoRank->Object()), "Waiting for the server...") << "the other board's reply";
  EXPECT_THAT(view.scrollRect->Items(), IsEmpty());
  Answer(RequestId::PLAY_RANK, {{"start", 0}, {"end", 99}, {"type", 2}}, Board(2));
  RunFrames(2);
  EXPECT_THAT(Podium(view), ElementsAre("P1", "P2", "Open seat"));
  EXPECT_THAT(view.scrollRect->Items(), IsEmpty());
  EXPECT_FALSE(view.textNoRank->Object().IsActiveSelf());
}

TEST_F(PlayerRankTest, AReachedTaskIsClaimedOnceFromItsRewardCell) {
  // The login marks task 2 as claimed and sends a task request of its own, which is answered
  // before the board opens and sends another.
  Ranks().OnInit(R"({"userServerRanks":[{"received":[2]}]})");
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", Json::array()}});
  PlayerRankUiBase& view = Open();
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", {Reached(2, "Ada"), Reached(3, "Bo")}}});
  Answer(RequestId::PLAY_RANK, Board(5));
  RunFrames(2);
  EXPECT_TRUE(view.rewardRedPoint->IsActiveSelf());
  TakeRequests();

  PlayerRankTaskPopBase& tasks = OpenTasks();
  // Claimable tasks come first, then those nobody has reached, then the claimed ones. Task 2 is
  // reached as well, but its earlier claim puts it last.
  EXPECT_THAT(Tasks(tasks), ElementsAre("3 Bo claim", "1 WAIT FOR YOU locked", "2 Ada claimed"));
  // The refusal comes first to show that it frees the cell: the second pass must be able to send
  // the same claim again. It also sends no task refresh, or the second pass would find an extra
  // request.
  for (const int status : {6, 0}) {
    SCOPED_TRACE(status);
    Tap("Cell0/rewardContent/ItemProp");
    Tap("Cell0/rewardContent/ItemProp");  // Once only, while the first waits.
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(1708 {"specId":3})"));
    Reply(RequestId::PLAY_RANK_REWARD_GET, status,
          {{"reward", {{"resource", {{"1", 100}}}, {"items", Json::array()}}}});
    RunSeconds(0.6f);
  }
  EXPECT_EQ(User().GoldCoins(), 200);
  // The claimed row changes its look but stays at the top, since the rows of the open pop-up are
  // not sorted again.
  EXPECT_THAT(Tasks(tasks), ElementsAre("3 Bo claimed", "1 WAIT FOR YOU locked", "2 Ada claimed"));
  // The paid claim asks once for the tasks anew.
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1707 {"type":1})"));
  Answer(RequestId::PLAY_RANK_TASK, {{"ranks", {Reached(2, "Ada"), Reached(3, "Bo")}}});
  TakeErrors();

  // The claim has opened a reward pop-up over the task pop-up, and both are closed before the
  // board's own button is tapped.
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
  UIManager::Instance().CloseUI(UIDataInfo::PlayerRankTaskPop);
  RunSeconds(0.5f);
  EXPECT_TRUE(view.rewardRedPoint->IsActiveSelf());  // Until the board is refreshed.
  Tap("Controls/Refresh");
  Answer(RequestId::PLAY_RANK, Board(5));
  RunFrames(2);
  EXPECT_FALSE(view.rewardRedPoint->IsActiveSelf());
  // Task 3 is no longer claimable, so this sends nothing and the only request found is that of the
  // refresh.
  Ranks().GetReward(3);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1706 {"start":0,"end":99,"type":1})"));
}

}  // namespace
}  // namespace velmarsk
