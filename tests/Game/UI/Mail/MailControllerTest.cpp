/*
 * Checks how MailController keeps its two mail lists in step with the server. A test feeds both
 * lists through AnswerLists, calls the controller, answers or refuses the request that results,
 * and then compares the lists, the requests sent, the tip shown, the player's gold and the number
 * of MAIL_UPDATE events. The controller is a singleton reached through Mails(), and its lists are
 * null until a login has been answered, so AnswerLists comes before the helpers that read them.
 * Tests drain the requests of their setup first, so that later checks see those of the step under
 * test.
 */
#include <ranges>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Mail/MailController.h"
#include "Game/UI/MainUI/MainUIBattleBase.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::SizeIs;

/// Rewards of 100 gold (3001), of a billion and a half of item 1070001 (3002) and of nothing (3003); mails that live a
/// day.
class MailControllerTest : public GameServerTest {
 protected:
  MailControllerTest() {
    AddTable("tbreward", "Id\tContent\n3001\t1|100\n3002\t1070001|1500000000\n3003\t");
    AddTable("tbmail", "Id\tTitle\tContent\tTime\n1\tmail_title\tmail_content\t24");
    // The player's constants and those that the main screen reads.
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n801\t60\n1010\t1|200,1|400,1|650,1|1000,1|1500");
    Connect();
    // Counts from the start of the test, setup included, so tests that expect an exact number
    // after a step set updates back to 0 first.
    EventCenter::Instance().On(EventId::MAIL_UPDATE, {this, [this] { ++updates; }});
  }

  static MailController& Mails() { return MailController::Instance(); }

  // The defaults give an unread common mail without a reward. A status of 1 means read and a
  // rewardStatus of 1 means claimed. The xmlId 1 is the one row of tbmail, so a test has to
  // overwrite it to get an unknown template.
  static Json Mail(std::string_view id, int type = 1, int rewardId = 0, int status = 0, int rewardStatus = 0) {
    return {{"id", id},
            {"mailType", type},
            {"xmlId", 1},
            {"sendTime", 100},
            {"status", status},
            {"rewardId", rewardId},
            {"rewardStatus", rewardStatus}};
  }

  /// Both kinds' lists, as the server answers a login.
  void AnswerLists(const std::vector<Json>& common, const std::vector<Json>& system) {
    // InitData asks for kind 1 and then for kind 2, and the replies come back in the opposite
    // order. The system list is therefore already filled when the common reply arrives.
    Mails().InitData();
    Answer(RequestId::GET_MAIL, {{"mails", system}, {"mailType", 2}});  // The later request.
    Answer(RequestId::GET_MAIL, {{"mails", common}, {"mailType", 1}});
  }

  // Needs a list that has been loaded: GetMailData returns null for a kind without one, and the
  // result is dereferenced unchecked.
  static std::vector<std::string> Ids(int type) {
    std::vector<std::string> ids;
    for (const TMailData& mail : *Mails().GetMailData(type)) {
      ids.push_back(mail.id);
    }
    return ids;
  }

  // Lets 0.3 seconds pass so that a tip just asked for is on screen, and returns an empty string
  // if no tip window is open.
  std::string Tip() {
    RunSeconds(0.3f);
    return UIManager::Instance().IsOpen(UIDataInfo::CommonTips) ? Screen::TextOf(*Screen::Single("TipsText")) : "";
  }

  int updates = 0;
};

TEST_F(MailControllerTest, ALoginAsksForEachKindAndTheRepliesAndPushesFillTheirLists) {
  // Before a login the list is null, which differs from the empty list that a login without mails
  // leaves.
  EXPECT_EQ(Mails().GetMailData(1), nullptr);
  Mails().UpdateSingleMail(JsonTool::Read<TMailData>(Mail("early")));  // No list yet.
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  Json unknownTemplate = Mail("x");
  unknownTemplate["xmlId"] = 9;
  AnswerLists({Mail("a"),
               Mail("b", 2),
               Mail("a"),
               {{"id", "c"}, {"status", "?"}},
               Mail("d"),
               unknownTemplate,
               Mail("y", 1, 9999)},
              {Mail("s", 2), Mail("t", 7)});
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(921 {"mailType":1})", R"(921 {"mailType":2})"));
  // The second "a", the unreadable "c", the unknown template of "x", the unknown reward of "y" and the unknown kind 7.
  EXPECT_THAT(TakeErrors(), SizeIs(5));
  // "b" came in the common reply but carries kind 2, so it is filed by its own kind, behind the
  // "s" that was already there.
  EXPECT_THAT(Ids(1), ElementsAre("a", "d"));
  EXPECT_THAT(Ids(2), ElementsAre("s", "b"));
  EXPECT_EQ(updates, 3);

  // A null reply and one without "mails" both leave the list as it was, so the pushed "e" lands
  // behind "a" and "d".
  Mails().GetMail(1);
  Answer(RequestId::GET_MAIL, nullptr);
  Mails().GetMail(1);
  Answer(RequestId::GET_MAIL, {{"mailType", 1}});
  Mails().UpdateSingleMail(JsonTool::Read<TMailData>(Mail("e")));
  EXPECT_THAT(Ids(1), ElementsAre("a", "d", "e"));
  // The two replies without mails and the pushed mail have raised one update between them.
  EXPECT_EQ(updates, 4);

  AnswerLists({}, {});  // Another login starts over.
  EXPECT_THAT(Ids(1), IsEmpty());
  EXPECT_EQ(Mails().GetMailData(3), nullptr);
}

TEST_F(MailControllerTest, TheDotsWantARewardNotYetClaimed) {
  // In order: no mails; one mail without a reward and one already claimed; a common mail that is
  // read but unclaimed; a system mail that is unread and unclaimed. Being read does not clear a
  // dot, claiming does.
  const struct {
    std::vector<Json> common;
    std::vector<Json> system;
    bool commonDot;
    bool systemDot;
  } cases[] = {
      {{}, {}, false, false},
      {{Mail("a"), Mail("b", 1, 3001, 1, 1)}, {}, false, false},
      {{Mail("a", 1, 3001, 1)}, {}, true, false},
      {{}, {Mail("s", 2, 3001)}, false, true},
  };
  for (const auto& test : cases) {
    AnswerLists(test.common, test.system);
    EXPECT_EQ(Mails().HasRewardToClaim(1), test.commonDot) << Json(test.common);
    EXPECT_EQ(Mails().HasRewardToClaim(2), test.systemDot) << Json(test.system);
    EXPECT_EQ(Mails().IsShowRedPoint(), test.commonDot || test.systemDot);
  }
}

TEST_F(MailControllerTest, TheBattleTabsMenuDotFollowsTheRewardsLeftToClaim) {
  const Ref<GameObject> screen =
      Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
  RunFrames(2);
  const Ref<GameObject> dot = screen->GetComponentInChildren<MainUIBattleBase>(Inactive::Include)->menuRedPoint;
  EXPECT_FALSE(dot->IsActiveSelf());
  AnswerLists({Mail("a", 1, 3001)}, {});
  EXPECT_TRUE(dot->IsActiveSelf());
  // The null reply still counts as accepted, so the mail is marked as claimed and the dot goes out
  // without the screen being shown again.
  Mails().GetMailReward(Mails().GetMailData(1)->front());
  Answer(RequestId::GET_MAIL_REWARD, nullptr);
  EXPECT_FALSE(dot->IsActiveSelf());
}

TEST_F(MailControllerTest, AClaimMarksItsMailsOnlyOnceTheServerHasAcceptedIt) {
  AnswerLists({Mail("a", 1, 3001), Mail("b", 1, 3001)}, {Mail("s", 2, 3001)});
  TakeRequests();
  updates = 0;
  Mails().GetMailReward(*Mails().GetMailData(1));
  EXPECT_TRUE(Mails().HasRewardToClaim(1));  // Not before the reply.
  Mails().ClaimAllMail(1);                   // Nor twice while it is on its way.
  EXPECT_EQ(Tip(), "No reward can be claimed now");
  // Status 3 refuses the claim. The 200 gold in the same reply is not paid, the mails stay
  // unclaimed and no update is raised.
  Reply(RequestId::GET_MAIL_REWARD, 3, {{"rewardResult", {{"resource", {{"1", 200}}}, {"items", Json::array()}}}});
  EXPECT_TRUE(Mails().HasRewardToClaim(1));
  EXPECT_EQ(User().GoldCoins(), 100);
  EXPECT_EQ(updates, 0);

  // The refusal has released "a" and "b", so they can be asked for again. This time the reply
  // pays, and 100 + 200 gives 300.
  Mails().GetMailReward(*Mails().GetMailData(1));
  Answer(RequestId::GET_MAIL_REWARD, {{"rewardResult", {{"resource", {{"1", 200}}}, {"items", Json::array()}}}});
  EXPECT_EQ(User().GoldCoins(), 300);
  Mails().GetMailReward(Mails().GetMailData(2)->front());
  Answer(RequestId::GET_MAIL_REWARD, nullptr);  // Accepted without a reward to show.

  EXPECT_THAT(TakeRequests(),
              ElementsAre(R"(926 {"mailIds":["a","b"]})", R"(926 {"mailIds":["a","b"]})", R"(926 {"mailIds":["s"]})"));
  TakeErrors();
  for (const int type : {1, 2}) {
    for (const TMailData& mail : *Mails().GetMailData(type)) {
      // An accepted claim also marks its mails as read, although they were unread when it was
      // sent.
      EXPECT_EQ(std::tuple(mail.status, mail.rewardStatus), std::tuple(1, 1)) << mail.id;
    }
  }
  EXPECT_FALSE(Mails().IsShowRedPoint());
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(User().GoldCoins(), 300);
}

TEST_F(MailControllerTest, DeletingTakesTheReadMailsWithNothingLeftToClaimOnceTheServerAccepts) {
  // Of the four, "read" has no reward and "claimed" has had its reward taken, so these two may go.
  // The system list is empty, which is why deleting kind 2 gives a tip and no request.
  AnswerLists({Mail("unread"), Mail("unclaimed", 1, 3001, 1), Mail("read", 1, 0, 1), Mail("claimed", 1, 3001, 1, 1)},
              {});
  TakeRequests();
  Mails().DeleteAllMail(2);
  EXPECT_EQ(Tip(), "There is no mail to delete");
  EXPECT_THAT(TakeRequests(), IsEmpty());

  RunSeconds(3);
  updates = 0;
  Mails().DeleteAllMail(1);
  Mails().DeleteAllMail(1);  // The same mails are on their way already.
  EXPECT_EQ(Tip(), "There is no mail to delete");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(922 {"mailIds":["read","claimed"]})"));
  EXPECT_THAT(Ids(1), ElementsAre("unread", "unclaimed", "read", "claimed"));
  // Status 5 refuses the deletion: the list stays whole, and the same two mails can be sent again
  // below.
  Reply(RequestId::DELETE_MAIL, 5, Json::object());
  EXPECT_THAT(Ids(1), ElementsAre("unread", "unclaimed", "read", "claimed"));
  EXPECT_EQ(updates, 0);
  TakeErrors();

  RunSeconds(3);
  Mails().DeleteAllMail(1);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(922 {"mailIds":["read","claimed"]})"));
  Answer(RequestId::DELETE_MAIL, Json::object());
  EXPECT_THAT(Ids(1), ElementsAre("unread", "unclaimed"));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Tip(), "Mail deleted");
}

TEST_F(MailControllerTest, AClaimThatWouldOverflowAnAmountIsRefused) {
  // The gold stands so close to kMaxAmount that the 100 of reward 3001 would pass it.
  User().UpdateGoldCoins(MailController::kMaxAmount - 47);
  AnswerLists({Mail("gold", 1, 3001)}, {Mail("first", 2, 3002), Mail("none", 2, 3003), Mail("second", 2, 3002)});
  TakeRequests();

  // A single claim refused for its amount gives the general tip, while ClaimAllMail says that a
  // mail was skipped.
  EXPECT_FALSE(Mails().ClaimMail(Mails().GetMailData(1)->front()));
  EXPECT_EQ(Tip(), "No reward can be claimed now");
  RunSeconds(3);
  Mails().ClaimAllMail(1);
  EXPECT_EQ(Tip(), "A mail was skipped: you cannot hold more of its reward");
  EXPECT_THAT(TakeRequests(), IsEmpty());

  RunSeconds(3);
  Mails().ClaimAllMail(2);  // Both would overflow together, and a reward of nothing is not worth a claim.
  EXPECT_EQ(Tip(), "A mail was skipped: you cannot hold more of its reward");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(926 {"mailIds":["first"]})"));
  // The claim of "first" has not been answered, so its 1500000000 is not yet held. Alone, "second"
  // fits, whereas the two together would make 3000000000.
  EXPECT_TRUE(Mails().ClaimMail(Mails().GetMailData(2)->back()));
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(926 {"mailIds":["second"]})"));
}

}  // namespace
}  // namespace velmarsk
