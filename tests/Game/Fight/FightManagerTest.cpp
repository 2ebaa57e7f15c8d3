/*
 * Drives the fight manager through pause, revival, the revive reply and the lobby's level query,
 * then checks the events it emits and the values it leaves in itself and in the user manager. The
 * fixture loads a config table before the framework starts and records each pause broadcast in a
 * list. No server takes part: a query leaves its requests in the network manager's cache, and
 * Reply answers one of them, picked by its battle type.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class FightManagerTest : public GameTest {
 protected:
  FightManagerTest() {
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|1\n901\t3");
    StartFramework();
    UserModels::Load();
    EventCenter::Instance().On<bool>(EventId::PAUSE_BEHAVIOUR_EVENT,
                                     {this, [this](bool isPaused) { broadcasts.push_back(isPaused); }});
  }

  static FightManager& Fight() { return FightManager::Instance(); }

  /// Answers the waiting request of that kind with `data`.
  static void Reply(int battleType, const Json& data) {
    for (const ISocketPackRequest& request : NetManager::Instance().CachePacks()) {
      if (request.pack.p.value("battleType", 0) == battleType) {
        // The answer echoes the request's own o value and carries the data as JSON text inside the
        // message. The loop ends right after it, so it does not step on through a list that
        // handling the message may have changed.
        NetManager::Instance().OnMessage(Json{{"c", 400}, {"o", *request.pack.o}, {"s", 0}, {"d", data.dump()}}.dump());
        return;
      }
    }
    throw Error("no request of battle type {}", battleType);
  }

  std::vector<bool> broadcasts;
};

TEST_F(FightManagerTest, PauseAndResumeBroadcastOnlyAChange) {
  // Nothing is paused yet, so this resume is silent, and so is the second pause below: four calls
  // leave two broadcasts.
  Fight().ResumeFight();
  Fight().PauseFight();
  Fight().PauseFight();
  Fight().ResumeFight();
  EXPECT_EQ(broadcasts, (std::vector<bool>{true, false}));
}

TEST_F(FightManagerTest, ARevivalBringsTheRoleBackHalfASecondLater) {
  int revivals = 0;
  EventCenter::Instance().On(EventId::RevivalRole, {this, [&] { ++revivals; }});
  Fight().BattleUICanvas = Spawn("<Object/>");  // a battle on screen, with no window over it
  Fight().PauseFight();
  Fight().IsDied = true;
  Fight().RevivalRole();
  // 0.4 seconds fall short of the half second; with the next 0.2 the total of 0.6 is past it.
  RunSeconds(0.4f);
  EXPECT_EQ(revivals, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(revivals, 1);
  EXPECT_FALSE(Fight().IsPause);
  EXPECT_FALSE(Fight().IsDied);
}

TEST_F(FightManagerTest, TheReviveReplySetsTheCountAndABadOneClearsIt) {
  ISocketPack reply;
  reply.d = R"({"reviveAliensNum":2})";
  Fight().CallBack(reply);
  EXPECT_EQ(Fight().ReviveAliensCount, 2);
  // The count is 2 by now, so the 0 below comes from the failed parse and is no leftover start
  // value.
  reply.d = "not json";
  Fight().CallBack(reply);
  EXPECT_EQ(Fight().ReviveAliensCount, 0);
}

TEST_F(FightManagerTest, TheLobbyLearnsItsChapterAndTheGoldChallengesTriesFromTheServer) {
  int selected = 0;
  EventCenter::Instance().On(EventId::BATTLE_MAIN_LEVEL_SELECTED, {this, [&] { ++selected; }});
  UserManager& user = UserManager::Instance();
  Fight().BattleMainLevelGet();
  Reply(FightManager::kMainLevelBattle, {{"battleLevelMain", {{"battleId", 4}, {"levelReward", {1, 2}}}}});
  // The gold data comes as JSON text here. A num of 1 leaves 2 tries and the 3 further down leaves
  // 0, which fits three tries less num.
  Reply(FightManager::kGoldBattle, {{"battleGold", R"({"num":1})"}});
  EXPECT_EQ(user.Chapter(), 4);
  EXPECT_EQ(user.ChapterSelected, 4);
  EXPECT_EQ(user.ChapterRewardReceived, (std::vector<int>{1, 2}));
  EXPECT_EQ(user.GoldChallengeTimes, 2);
  EXPECT_EQ(selected, 1);

  // The tries come as an object too; a reply that cannot be read changes nothing.
  Fight().BattleMainLevelGet();
  Reply(FightManager::kGoldBattle, {{"battleGold", {{"num", 3}}}});
  EXPECT_EQ(user.GoldChallengeTimes, 0);
  Reply(FightManager::kMainLevelBattle, {{"battleLevelMain", {{"battleId", "five"}}}});
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(user.Chapter(), 4);
  EXPECT_EQ(selected, 1);
}

}  // namespace
}  // namespace velmarsk
