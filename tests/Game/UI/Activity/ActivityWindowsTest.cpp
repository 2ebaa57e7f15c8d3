/*
 * Drives the windows and lobby buttons of two activities, a seven-day challenge and a rookie
 * sign-in, with server messages composed as JSON. A test builds an activity with SevenDay or Sign,
 * hands it to the shared ActivityDataController through AnswerList, opens a window and reads back
 * its rows, chests or day cells. Claims go out as requests that the test answers by hand with
 * ReplyToOldest, so the state between a tap and its reply can be checked. Push delivers task
 * changes apart from any reply. Windows, lobby buttons and red dots all draw on the same
 * singletons, so one message can change several of them.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Activity/ActivityRookieLogin.h"
#include "Game/UI/Activity/ActivitySevenDayFirst.h"
#include "Game/UI/Activity/ItemTask.h"
#include "Game/UI/Activity/NodeChest.h"
#include "Game/UI/Activity/NodeChestManager.h"
#include "Game/UI/Activity/RookieLoginCell.h"
#include "Game/UI/Activity/RookieLoginMainUI.h"
#include "Game/UI/Activity/SevenDayChallenge.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/MainUI/MainUIBase.h"
#include "Game/UI/MainUI/MainUIBattleBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;
using UI::Activity::ChestState;

// In seconds, like the end times built from TimeNow. Clock::Shift takes milliseconds, so a shift
// by days needs a further factor of 1000.
constexpr int64_t kDay = 24 * 3600;

/// The two activities as a server sends them. On day 3 of the challenge, with 30 points and chest 1 claimed: day 1
/// has a claimable task worth 20 points and an unfinished one, day 2 none, day 3 four tasks in the states 2, 0, 1, 0.
/// Its four chests open at 20, 40, 60 and 70 points, and the final reward at 80. The rookie sign-in is on its third
/// day, with days 1 and 2 claimed and day 3 ready.
class ActivityWindowsTest : public GameServerTest {
 protected:
  ActivityWindowsTest() {
    AddTable("tbitem", "Id\tType\tQuality\n1040001\t104\t4\n1070001\t107\t2\n1070002\t107\t2");
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n701\t106\n1010\t1|200,1|400");
    AddTable("tbactivity", "Id\tName\tDesc\n1002\tactivity_seven_day_name\tactivity_seven_day_desc");
    // Content is an item id and an amount: 501 gives 100 of item 1, and 515 gives one 1040001. The
    // tasks, chests and sign-in days below refer to these ids, so changing a row here changes the
    // items the tests expect.
    AddTable("tbreward", "Id\tContent\n501\t1|100\n502\t2|5\n503\t1040001|2\n511\t1|300\n512\t2|10\n515\t1040001|1");
    Connect();
    // SevenDayChallenge is the parent of the three day keys, so its mark depends on theirs. Days 4
    // to 7 have no key here.
    RedDotManager::Instance().CreateMap(
        {"SevenDayChallenge", {"SevenDayChallengeDay1", "SevenDayChallengeDay2", "SevenDayChallengeDay3"}});
  }

  static ActivityDataController& Model() { return ActivityDataController::Instance(); }

  // State 0 is unfinished, 1 can be claimed and 2 is claimed. The state is sent, not worked out
  // from num and target: task 33 comes with 0 of 1 done in state 1, and its row still offers the
  // claim.
  static Json Task(int id, int day, int state, int target = 1, int num = 0) {
    return {{"id", id},         {"showDay", day},  {"state", state},
            {"target", target}, {"num", num},      {"desc", "activity_task_kill"},
            {"bpPoint", 20},    {"rewardId", 501}, {"guide", 201}};
  }

  // In para3 each entry is a point mark and a reward id, and the last one, 80|515, is the final
  // reward rather than a chest. In extra, asr holds the points and asrr the claimed chests by
  // number, as string keys. Day 3's tasks are sent as 31, 32, 33, 34, so the different order on
  // screen does not come from the message.
  static Json SevenDay() {
    Json quality = Task(31, 3, 2, 5, 5);
    quality["desc"] = "activity_task_equip";
    quality["target1"] = 4;
    return {{"id", 1002},
            {"type", 2},
            {"endTime", TimerManager::TimeNow() + 3 * kDay + 7200},
            {"today", 3},
            {"para3", "20|511,40|512,60|511,70|512,80|515"},
            {"extra", {{"asr", 30}, {"asrr", {{"1", 2}}}}},
            {"atarget",
             {Task(11, 1, 1), Task(12, 1, 0), quality, Task(32, 3, 0, 22, 13), Task(33, 3, 1), Task(34, 3, 0, 0, 0)}}};
  }

  // Here today counts from 0: the default 2 goes with day 3 being ready, whereas the challenge's
  // today of 3 means day 3 itself. The states stay the same whatever today is given.
  static Json Sign(int today = 2) {
    Json days = Json::array();
    const int states[] = {2, 2, 1, 0, 0, 0, 0};
    for (int day = 1; day <= 7; ++day) {
      // The rewards repeat every three days through 501, 502 and 503. Day 3 gets 501 + 2 % 3 =
      // 503, which is item 1040001, and day 4 is back at 501.
      days.push_back(
          {{"id", 100 + day}, {"target", day}, {"rewardId", 501 + (day - 1) % 3}, {"state", states[day - 1]}});
    }
    return {{"id", 1001},
            {"type", 1},
            {"today", today},
            {"endTime", TimerManager::TimeNow() + 5 * kDay},
            {"atarget", days}};
  }

  // Can be called again in the middle of a test to replace the list under an open window. The
  // requests recorded so far are taken at the end, so a later exact match on TakeRequests sees
  // just what the test's own taps sent.
  void AnswerList(const std::vector<Json>& activities) {
    Model().OnInit();
    Answer(RequestId::ACTIVITY_DATA, {{"alist", activities}});
    TakeRequests();
  }

  // A reply body that grants gold, which is resource "1". The same body also goes with refusals,
  // to show that the result code decides and not the presence of a reward.
  static Json Gold(int amount) { return {{"reward", {{"resource", {{"1", amount}}}, {"items", Json::array()}}}}; }

  // View must be the component of the window that is opened, as the result of the search is
  // dereferenced at once. The search covers everything under UIManager, so close an earlier window
  // of the same type first.
  template <class View>
  View& Open(const UIDataInfo& window) {
    UIManager::Instance().OpenUI(window);
    RunFrames(2);
    return *UIManager::Instance().Object().GetComponentInChildren<View>();
  }

  template <class T>
  static std::string TextOf(const Ref<T>& part) {
    return part->Object().template GetComponent<Text>()->PlainText();
  }

  /// The ids of the visible rows, in order.
  static std::vector<int> Rows(const ActivitySevenDayFirstBase& window) {
    std::vector<int> ids;
    // Rows are reused between days and surplus ones are hidden, not removed, so an inactive row
    // has to be skipped here.
    for (const Ref<ItemTaskBase>& row : window.Items) {
      if (row->Object().IsActiveSelf()) {
        ids.push_back(row->ID);
      }
    }
    return ids;
  }

  // The id must belong to one of the rows, because the search result is used without a check. The
  // reference stays with the row and not with the task: after a change of day the same row can
  // carry another id.
  static ItemTaskBase& Row(const ActivitySevenDayFirstBase& window, int id) {
    const auto row = std::ranges::find(window.Items, id, [](const Ref<ItemTaskBase>& item) { return item->ID; });
    return **row;
  }

  static std::vector<ChestState> Chests(const ActivitySevenDayFirstBase& window) {
    std::vector<ChestState> states;
    for (const Ref<NodeChestBase>& chest : window.Chests->NodeChests) {
      states.push_back(chest->State);
    }
    return states;
  }

  static bool IsMarked(const std::string& key) { return RedDotManager::Instance().GetKeyState(key); }
};

// No list has been answered, so both windows must manage without data: no rows or cells, no
// countdown, and even day 1 cannot be chosen. The title still shows.
TEST_F(ActivityWindowsTest, OfflineBothWindowsOpenEmptyWithTheirTip) {
  auto& sevenDay = Open<ActivitySevenDayFirstBase>(UIDataInfo::ActivitySevenDayFirst);
  EXPECT_THAT(Rows(sevenDay), IsEmpty());
  EXPECT_TRUE(sevenDay._emptyTip->IsActiveInHierarchy());
  EXPECT_FALSE(sevenDay.Chests->NodeChests[0]->Object().IsActiveSelf());
  EXPECT_FALSE(sevenDay.Toggles[0]->interactable);
  EXPECT_EQ(TextOf(sevenDay.Title), "Seven-Day Challenge");
  EXPECT_FALSE(sevenDay._remainTimeText->Object().IsActiveInHierarchy());
  UIManager::Instance().CloseUI(UIDataInfo::ActivitySevenDayFirst);

  auto& rookie = Open<ActivityRookieLoginBase>(UIDataInfo::ActivityRookieLogin);
  EXPECT_THAT(rookie._content->Children(), IsEmpty());
  EXPECT_TRUE(rookie._emptyTip->IsActiveInHierarchy());
  EXPECT_FALSE(rookie._textTime->Object().IsActiveInHierarchy());
}

TEST_F(ActivityWindowsTest, TheSevenDayWindowOpensOnTodayWithItsTasksOrderedAndEarlierDaysOpen) {
  AnswerList({SevenDay()});
  auto& window = Open<ActivitySevenDayFirstBase>(UIDataInfo::ActivitySevenDayFirst);
  // Days count from 1 and the toggles from 0. With today at 3, days 1 to 3 can be chosen and days
  // 4 to 7 carry the lock.
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(window.Toggles[day - 1]->interactable, day <= 3) << day;
    EXPECT_EQ(window.TogglesLockIcon[day - 1]->IsActiveSelf(), day > 3) << day;
  }
  EXPECT_TRUE(window.Toggles[2]->IsOn());
  // The claimable task comes first, then the unfinished ones, then the claimed one; 32 and 34 are
  // both unfinished and keep their order.
  EXPECT_THAT(Rows(window), ElementsAre(33, 32, 34, 31));
  // The end was set 3 days and 7200 seconds ahead, and 7200 seconds are 2 hours.
  EXPECT_EQ(TextOf(window._remainTimeText), "Ends in 03d 02h");

  // 13 of 22 done, a target of 0, and a quality among the words.
  const struct {
    int id;
    std::string progress;
    float fill;
    TaskState state;
  } rows[] = {{32, "13/22", 13.0f / 22, TaskState::UNFINISH},
              {34, "0/0", 0, TaskState::UNFINISH},
              {31, "5/5", 1, TaskState::CLAIMED},
              {33, "0/1", 0, TaskState::UNCLAIMED}};
  for (const auto& expected : rows) {
    ItemTaskBase& row = Row(window, expected.id);
    EXPECT_EQ(TextOf(row._progressText), expected.progress) << expected.id;
    EXPECT_FLOAT_EQ(row._progress->fillAmount, expected.fill) << expected.id;
    EXPECT_EQ(row.State(), expected.state) << expected.id;
    EXPECT_EQ(row._goBtn->IsActiveSelf(), expected.state == TaskState::UNFINISH) << expected.id;
    EXPECT_EQ(row._claimBtn->IsActiveSelf(), expected.state == TaskState::UNCLAIMED) << expected.id;
    EXPECT_EQ(row._claimdIcon->IsActiveSelf(), expected.state == TaskState::CLAIMED) << expected.id;
  }
  // The 5 is the task's target, and the word Epic comes from its target1 of 4.
  EXPECT_EQ(TextOf(Row(window, 31)._titleText), "Own 5 pieces of Epic equipment");
  EXPECT_EQ(TextOf(Row(window, 32)._pointText), "20");
  EXPECT_EQ(Row(window, 32).Reward->ItemId, 1);

  // Day 1 has fewer tasks than rows; choosing it twice does nothing more; day 2 has none.
  window.Toggles[0]->SetOn(true);
  EXPECT_THAT(Rows(window), ElementsAre(11, 12));
  // All four rows are still there although day 1 fills two of them.
  EXPECT_EQ(window.Items.size(), 4);
  window.OnToggleClick(1);
  EXPECT_THAT(Rows(window), ElementsAre(11, 12));
  EXPECT_FALSE(window._emptyTip->IsActiveSelf());
  window.Toggles[1]->SetOn(true);
  EXPECT_THAT(Rows(window), IsEmpty());
  EXPECT_TRUE(window._emptyTip->IsActiveSelf());

  // Locked days cannot be chosen.
  window.Toggles[4]->OnPointerClick(PointerEvent{});
  EXPECT_FALSE(window.Toggles[4]->IsOn());
}

// Each mark ends a stretch of equal width, and the maximum ends the last one. With three marks and
// a maximum a stretch is 0.25: 50 points fill two stretches and half of the third, 0.5 + 0.125 =
// 0.625. Points beyond the maximum stay at 1.
TEST_F(ActivityWindowsTest, TheChestBarFillsByItsMarksAndShowsTheFinalMarkFromTheMaximum) {
  const std::vector<int> marks = {20, 40, 60};
  const struct {
    int points;
    float fill;
  } cases[] = {{0, 0}, {10, 0.125f}, {20, 0.25f}, {30, 0.375f}, {50, 0.625f}, {79, 0.9875f}, {80, 1}, {120, 1}};
  for (const auto& [points, fill] : cases) {
    EXPECT_FLOAT_EQ(NodeChestManager::Fill(points, marks, 80), fill) << points;
  }

  AnswerList({SevenDay()});
  auto& window = Open<ActivitySevenDayFirstBase>(UIDataInfo::ActivitySevenDayFirst);
  EXPECT_THAT(Chests(window),
              ElementsAre(ChestState::Claimed, ChestState::Normal, ChestState::Normal, ChestState::Normal));
  // Four chests and the final mark make stretches of 0.2, so 30 points give 0.2 + 0.1. A bar
  // simply proportional to the points would show 30 / 80 = 0.375. The evenly spaced marks above
  // cannot tell the two apart, so this is the check that does.
  EXPECT_FLOAT_EQ(window.Chests->FillBar->fillAmount, 0.3f);  // Halfway from the first chest to the second.
  EXPECT_EQ(TextOf(window.Chests->_pointText), "30");
  EXPECT_FALSE(window.Chests->FinalReward->Received());
  EXPECT_EQ(window.Chests->FinalReward->ItemId, 1040001);
  EXPECT_EQ(window.Chests->MaxActivityPoint, 80);
}

TEST_F(ActivityWindowsTest, ATaskClaimSendsOneRequestAndOnlyAGrantClaimsTheTaskThatWasSent) {
  AnswerList({SevenDay()});
  EXPECT_TRUE(IsMarked("SevenDayChallengeDay1"));
  auto& window = Open<ActivitySevenDayFirstBase>(UIDataInfo::ActivitySevenDayFirst);
  const int64_t gold = User().GoldCoins();

  ItemTaskBase& row = Row(window, 33);
  row.OnClickClaim();
  row.OnClickClaim();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(842 {"aid":1002,"tid":33})")) << "a second tap waits for the reply";
  // A result other than 0 is a refusal: the gold in its body must not be credited and the points
  // must stay. It also has to free the row for another try, which the next claim relies on.
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_GET, 5, Gold(100));
  EXPECT_EQ(row.State(), TaskState::UNCLAIMED);
  EXPECT_EQ(Model().ChestPoint, 30);
  EXPECT_EQ(User().GoldCoins(), gold);

  row.OnClickClaim();
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_GET, 0, Gold(100));
  EXPECT_EQ(row.State(), TaskState::CLAIMED);
  EXPECT_EQ(User().GoldCoins(), gold + 100);
  // The task's 20 points raise 30 to 50, which passes the second chest's mark of 40 but not the
  // third's 60.
  EXPECT_EQ(Model().ChestPoint, 50);
  EXPECT_THAT(Chests(window),
              ElementsAre(ChestState::Claimed, ChestState::Claim, ChestState::Normal, ChestState::Normal));
  EXPECT_EQ(TextOf(window.Chests->_pointText), "50");

  // Day 1's task is claimed while the row has gone on to show day 3 again: the row keeps its look. The server's push
  // of the claimed task comes before the reply, whose points still count.
  window.Toggles[0]->SetOn(true);
  ItemTaskBase& first = Row(window, 11);
  first.OnClickClaim();
  window.Toggles[2]->SetOn(true);
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1002}, {"tid", 11}, {"num", 4}, {"state", 2}});
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_GET, 0, Gold(100));
  // Task 11 was in the first row. With 33 claimed, day 3 now begins with the unfinished 32, so the
  // same row shows 32 when the reply for 11 arrives. A reply applied to the row instead of the
  // task would mark 32 as claimed.
  EXPECT_EQ(first.ID, 32);
  EXPECT_EQ(first.State(), TaskState::UNFINISH);
  EXPECT_EQ(Model().ActivityTask->Find(1)->front().State, TaskState::CLAIMED);
  // 50 + 20. The push has already set the task to claimed, so points added only on a change of
  // state at the reply would be lost.
  EXPECT_EQ(Model().ChestPoint, 70);
  EXPECT_FALSE(IsMarked("SevenDayChallengeDay1"));
  EXPECT_FALSE(IsMarked("SevenDayChallengeDay3"));
  // With 70 points, chests 2 to 4 are reached and unclaimed, yet the mark is off: it follows the
  // claimable tasks of the days.
  EXPECT_FALSE(IsMarked("SevenDayChallenge"));
}

TEST_F(ActivityWindowsTest, AChestClaimChangesOnlyOnAGrantAndEvenAfterItsWindowHasClosed) {
  Json challenge = SevenDay();
  // 45 points pass the second chest's mark of 40, so it can be claimed from the start.
  challenge["extra"]["asr"] = 45;
  AnswerList({challenge});
  auto& window = Open<ActivitySevenDayFirstBase>(UIDataInfo::ActivitySevenDayFirst);
  // Chests count from 0 in the window but from 1 in the request and in ChestGetInfo, so index 1 is
  // box 2.
  NodeChestBase& chest = *window.Chests->NodeChests[1];
  ASSERT_EQ(chest.State, ChestState::Claim);
  EXPECT_TRUE(chest._claim->IsActiveSelf());
  const int64_t gold = User().GoldCoins();

  chest.ClickReceive();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(843 {"aid":1002,"box":2})"));
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_CHEST_GET, 3, nullptr);
  EXPECT_EQ(chest.State, ChestState::Claim);
  EXPECT_FALSE(Model().ChestGetInfo.contains("2"));

  chest.ClickReceive();
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_CHEST_GET, 0, Gold(300));
  EXPECT_EQ(chest.State, ChestState::Claimed);
  EXPECT_TRUE(chest._claimed->IsActiveSelf());
  EXPECT_FALSE(chest._claim->IsActiveSelf());
  // The amount is the reply's 300, not the chest's own table reward.
  EXPECT_EQ(User().GoldCoins(), gold + 300);

  // A shut chest previews its reward over itself.
  window.Chests->NodeChests[2]->ShowDesc();
  EXPECT_TRUE(window.Chests->NodeChests[2]->ChestTip->Object().IsActiveSelf());

  // Dropping the record makes the chest claimable again without a new list. The window is then
  // closed before the reply, so what follows may check the model and the user but not the chest
  // itself. The two grants make 600.
  Model().ChestGetInfo.erase("2");
  chest.ClickReceive();
  UIManager::Instance().CloseUI(UIDataInfo::ActivitySevenDayFirst);
  RunFrames(1);
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_CHEST_GET, 0, Gold(300));
  EXPECT_TRUE(Model().ChestGetInfo.contains("2"));
  EXPECT_EQ(User().GoldCoins(), gold + 600);
}

TEST_F(ActivityWindowsTest, TheRookieDaysShowTheirLooksAndChangeByThePushAlone) {
  AnswerList({Sign()});
  auto& window = Open<ActivityRookieLoginBase>(UIDataInfo::ActivityRookieLogin);
  std::vector<Ref<RookieLoginCellBase>> days;
  for (const Ref<GameObject>& cell : window._content->Children()) {
    days.push_back(cell->GetComponent<RookieLoginCellBase>());
  }
  ASSERT_EQ(days.size(), 7);
  // Parts are tested in this order, so the first active one names the look.
  const auto look = [](const RookieLoginCellBase& day) {
    return std::string(day._claimed->IsActiveSelf()        ? "claimed"
                       : day._btnClaim->IsActiveSelf()     ? "claim"
                       : day._layoutUnlock->IsActiveSelf() ? "tomorrow"
                       : day._unlock->IsActiveSelf()       ? "locked"
                                                           : "none");
  };
  std::vector<std::string> looks;
  for (const auto& day : days) {
    looks.push_back(look(*day));
  }
  EXPECT_THAT(looks, ElementsAre("claimed", "claimed", "claim", "tomorrow", "locked", "locked", "locked"));
  EXPECT_EQ(TextOf(days[3]->_textDay), "Day 4");
  // The unlock time of tomorrow's day counts down to the next midnight, not to the end of the
  // activity.
  EXPECT_EQ(TextOf(days[3]->_textUnlockTime),
            GameTool::TimeShowCountDown(TimerManager::TomorrowZeroTime() - TimerManager::TimeNow()));
  EXPECT_EQ(days[2]->_contentReward->Children().front()->GetComponent<ItemPropBase>()->ItemId, 1040001);

  // The claim's reply shows the reward; only the push turns the day claimed, and a refusal shows nothing.
  int granted = 0;
  EventCenter::Instance().On(EventId::GET_ACTIVITY_SIGN_REWARD, {this, [&granted] { ++granted; }});
  days[2]->OnClaimClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(842 {"aid":1001,"tid":103})"));
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_GET, 4, Gold(40));
  days[2]->OnClaimClick();
  ReplyToOldest(RequestId::SEVEN_DAY_ACTIVITY_GET, 0, Gold(40));
  // Of the two replies, the refusal with code 4 raises no event and the grant raises one.
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(look(*days[2]), "claim");
  // A push touches just the day whose id it carries: 104 opens day 4 while day 3, already granted,
  // still waits for its own push.
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1001}, {"tid", 104}, {"num", 1}, {"state", 1}});
  EXPECT_EQ(look(*days[2]), "claim");
  EXPECT_EQ(look(*days[3]), "claim");
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1001}, {"tid", 103}, {"num", 1}, {"state", 2}});
  EXPECT_EQ(look(*days[2]), "claimed");

  // A new list lays the days out again.
  AnswerList({Sign(3)});
  RunFrames(1);
  // Seven and not fourteen: the new days replace the old cells instead of joining them.
  EXPECT_EQ(window._content->Children().size(), 7);
}

TEST_F(ActivityWindowsTest, TheLobbyButtonsShowWhileTheirActivityRunsAndTheirTimeGoesOnAfterABattle) {
  const Ref<GameObject> screen =
      Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
  RunFrames(2);
  MainUIBattleBase& tab = *screen->GetComponentInChildren<MainUIBattleBase>();
  const Ref<SevenDayChallengeBase> sevenDay =
      screen->GetComponent<MainUIBase>()->SevenDayActivity->GetComponent<SevenDayChallengeBase>();
  const Ref<RookieLoginMainUIBase> rookie = tab.ButtonActivitySign->GetComponent<RookieLoginMainUIBase>();
  const auto shows = [](const auto& button) { return button->Object().IsActiveInHierarchy(); };
  EXPECT_FALSE(shows(sevenDay));
  EXPECT_FALSE(shows(rookie));
  // Without a running activity the buttons' handlers must not open any window, even when called
  // directly.
  tab.OnButtonActivitySevenDayClick();
  tab.OnActivitySignClick();
  RunFrames(2);
  EXPECT_FALSE(UIManager::Instance().Object().GetComponentInChildren<BaseUI>());

  AnswerList({Sign(), SevenDay()});
  EXPECT_TRUE(shows(sevenDay));
  EXPECT_TRUE(shows(rookie));
  EXPECT_EQ(TextOf(sevenDay->TimeText), "3d 02h");
  EXPECT_EQ(TextOf(rookie->TextTime), "5d 00h");
  EXPECT_TRUE(rookie->RedPoint->IsActiveSelf());
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1001}, {"tid", 103}, {"num", 1}, {"state", 2}});
  EXPECT_FALSE(rookie->RedPoint->IsActiveSelf());

  tab.OnActivitySignClick();
  RunFrames(2);
  EXPECT_TRUE(UIManager::Instance().Object().GetComponentInChildren<ActivityRookieLoginBase>());
  UIManager::Instance().CloseUI(UIDataInfo::ActivityRookieLogin);

  // A battle hides the lobby and takes its ticks away.
  screen->SetActive(false);
  RunFrames(1);
  screen->SetActive(true);
  // 90 minutes off 3d 02h leave 3d 00h 30m, and off 5d 00h leave 4d 22h 30m. If the countdown did
  // not start again once the lobby is shown, the old texts would remain.
  Clock::Shift(90 * 60 * 1000);
  RunSeconds(1.2f);
  EXPECT_EQ(TextOf(sevenDay->TimeText), "3d 00h");
  EXPECT_EQ(TextOf(rookie->TextTime), "4d 22h");

  // A list without the challenge hides its button; the end of the sign-in hides the other.
  AnswerList({Sign()});
  EXPECT_FALSE(shows(sevenDay));
  EXPECT_TRUE(shows(rookie));
  // Sign was built afresh for the last list, so its end is five days from that moment and this
  // shift reaches it.
  Clock::Shift(5 * kDay * 1000);
  RunSeconds(1.2f);
  EXPECT_FALSE(shows(rookie));
}

}  // namespace
}  // namespace velmarsk
