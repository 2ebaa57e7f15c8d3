/*
 * Plays the mailbox window as a player would, from the lobby's menu button to the rows, the opened
 * mail and the claim and delete buttons. The fixture puts the main screen up, AnswerLists fills
 * MailController, and Open returns the live view whose rows, dots and texts the tests read. Taps
 * lead to requests, and the test's reply then decides whether mails, gold and dots change. Windows
 * need time to open and close, so Open, Close and the replies are followed by a short run of the
 * game clock.
 */
#include <ranges>

#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Mail/MailCell.h"
#include "Game/UI/Mail/MailController.h"
#include "Game/UI/Mail/MailDetail.h"
#include "Game/UI/Mail/MailMainPopBase.h"
#include "Game/UI/Mail/MainUIMailBtnBase.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// The lobby with its mail button, and a mailbox whose mails live a day. Reward 3001 is 100 gold.
class MailMainPopTest : public GameServerTest {
 protected:
  MailMainPopTest() {
    AddTable("tbreward", "Id\tContent\n3001\t1|100");
    AddTable("tbmail", "Id\tTitle\tContent\tTime\n1\tmail_title_1\tmail_content_1\t24");
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n801\t60\n1010\t1|200,1|400,1|650,1|1000,1|1500");
    Connect();
    // The main screen stays up for the whole test, since Open starts from its menu and LobbyDot
    // reads its mail button.
    lobby = Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
    RunFrames(2);
  }

  static MailController& Mails() { return MailController::Instance(); }

  /// Sent `hoursAgo` hours before now.
  static Json Mail(std::string_view id, int type, int rewardId, int status, int rewardStatus, int hoursAgo = 1) {
    // Times are in seconds and tbmail gives a life of 24 hours, so a mail sent 23 hours ago has
    // one hour left.
    return {{"id", id},
            {"mailType", type},
            {"xmlId", 1},
            {"sendTime", TimerManager::TimeNow() - hoursAgo * 3600},
            {"status", status},
            {"rewardId", rewardId},
            {"rewardStatus", rewardStatus}};
  }

  // Drops the two list requests at the end, so a later TakeRequests shows just what the test
  // itself caused.
  void AnswerLists(const std::vector<Json>& common, const std::vector<Json>& system) {
    Mails().InitData();
    Answer(RequestId::GET_MAIL, {{"mails", system}, {"mailType", 2}});
    Answer(RequestId::GET_MAIL, {{"mails", common}, {"mailType", 1}});
    TakeRequests();
  }

  /// Through the lobby's menu, as a player opens it.
  MailMainPopBase& Open() {
    Tap("ButtonMenu");
    Tap("MainUIMailBtn");
    RunSeconds(0.6f);
    // The reference belongs to the window now open. After a Close the tests take a new one from
    // Open.
    return *Screen::Single("_PlayerMail")->GetComponent<MailMainPopBase>();
  }

  void Close() {
    Tap("_PlayerMail/Panel/Close");
    RunSeconds(0.5f);
  }

  /// The ids of the rows in order, each with "*" while it shows unread.
  static std::vector<std::string> Rows(const MailMainPopBase& view) {
    std::vector<std::string> rows;
    // A row can be present but inactive, and such a row does not count as listed.
    for (const Ref<GameObject>& row : view.MailParent->Children()) {
      if (row->IsActiveSelf()) {
        const Ref<MailCell> cell = row->GetComponent<MailCellBase>()->UILogic<MailCell>();
        rows.push_back(cell->Data().id + (cell->View().RedPoint->IsActiveSelf() ? "*" : ""));
      }
    }
    return rows;
  }

  static Json Gold(int amount) { return {{"rewardResult", {{"resource", {{"1", amount}}}, {"items", Json::array()}}}}; }

  static bool Visible(std::string_view path) { return !Screen::VisibleAt(path).empty(); }

  // The mail button sits in the menu, which is closed for most of a test, so the search has to
  // include inactive objects.
  Ref<GameObject> LobbyDot() const {
    return lobby->GetComponentInChildren<MainUIMailBtnBase>(Inactive::Include)->RedPoint;
  }

  Ref<GameObject> lobby;
};

TEST_F(MailMainPopTest, WithoutALoginTheMenuOpensAnEmptyMailboxOnEitherTab) {
  const MailMainPopBase& view = Open();
  // Opening the mailbox has closed the menu it was opened from.
  EXPECT_FALSE(Visible("MenuPop/Menu"));
  EXPECT_EQ(Screen::TextOf(*view.TextNoItem), "No mail here yet");
  Tap("Tabs/System");
  EXPECT_TRUE(Visible("_PlayerMail/Panel/Mails/TextNoItem"));
  // No list has been loaded here, and neither button may send anything for it.
  Tap("ClaimAll");
  Tap("DeleteAll");
  EXPECT_THAT(TakeRequests(), IsEmpty());
  Close();
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::PlayerMail));
}

TEST_F(MailMainPopTest, TheListShowsUnreadFirstAndOpeningOnlyGreysTheRow) {
  AnswerLists({Mail("read", 1, 0, 1, 0), Mail("gift", 1, 3001, 0, 0, 23), Mail("note", 1, 0, 0, 0)},
              {Mail("news", 2, 0, 0, 0)});
  MailMainPopBase& view = Open();
  EXPECT_THAT(Rows(view), ElementsAre("gift*", "note*", "read"));
  // The tab dots follow unclaimed rewards, not unread mails: "gift" lights the common one, while
  // "news" is unread but has no reward and leaves the system one dark.
  EXPECT_TRUE(view.CommonRedPoint->IsActiveSelf());
  EXPECT_FALSE(view.SystemRedPoint->IsActiveSelf());
  const Ref<GameObject> gift = view.MailParent->Child(0);
  // The last hour is told in minutes: 24 - 23 = 1 hour appears as 60M, not as 1H.
  EXPECT_EQ(Screen::TextOf(*gift->Find("TextExpiredTime")), "Expires in 60M");
  EXPECT_EQ(Screen::TextOf(*gift->Find("TextReceivedTime")), "23H ago");

  Tap("MailItem/Bg#1");  // The top row.
  ASSERT_TRUE(Visible("MailItemPop/Panel"));
  // The title in tbmail is a text key, and the window shows the text behind it.
  EXPECT_EQ(Screen::TextOf(view.MailItemPop->TextTitle->Object()), "Welcome to the wasteland");
  EXPECT_TRUE(Visible("MailItemPop/Panel/BtnClaim"));
  EXPECT_FALSE(Visible("MailItemPop/Panel/BtnConfirm"));
  EXPECT_THAT(Rows(view), ElementsAre("gift", "note*", "read"));
  Tap("MailItemPop/Panel/Close");
  EXPECT_FALSE(Visible("MailItemPop/Panel"));

  Tap("Tabs/System");
  EXPECT_THAT(Rows(view), ElementsAre("news*"));
  EXPECT_TRUE(view.CommonRedPoint->IsActiveSelf());  // The tabs do not recount.
  Close();
  // Opening a mail greyed its row in that window alone. The mail itself was not marked as read and
  // the server was told nothing, so a new window shows "gift" as unread again.
  EXPECT_THAT(Rows(Open()), ElementsAre("gift*", "note*", "read"));
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(MailMainPopTest, AClaimFromTheOpenedMailChangesItOnlyOnceAccepted) {
  AnswerLists({Mail("gift", 1, 3001, 0, 0)}, {});
  MailMainPopBase& view = Open();
  EXPECT_TRUE(LobbyDot()->IsActiveSelf());
  EXPECT_TRUE(Screen::IsVisible(*Screen::Single("menuRedPoint")));

  // The same steps run twice, first refused with status 4 and then accepted. The second round can
  // tap BtnClaim only because the refusal left the mail claimable.
  for (const int status : {4, 0}) {
    SCOPED_TRACE(status);
    Tap("MailItem/Bg");
    Tap("MailItemPop/Panel/BtnClaim");
    EXPECT_FALSE(Visible("MailItemPop/Panel"));
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(926 {"mailIds":["gift"]})"));
    Reply(RequestId::GET_MAIL_REWARD, status, Gold(100));
    RunSeconds(0.6f);
  }
  // Just the accepted reply has paid: 100 + 100 = 200, where paying both would give 300.
  EXPECT_EQ(User().GoldCoins(), 200);
  EXPECT_FALSE(view.CommonRedPoint->IsActiveSelf());
  EXPECT_FALSE(Visible("menuRedPoint"));
  // The reward window is put away before the mail is tapped again.
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
  RunSeconds(0.5f);

  Tap("MailItem/Bg");
  EXPECT_FALSE(Visible("MailItemPop/Panel/BtnClaim"));
  Tap("MailItemPop/Panel/BtnConfirm");
  EXPECT_FALSE(Visible("MailItemPop/Panel"));
  // Unlike opening, an accepted claim marks the mail as read for good, so the row has lost its
  // "*".
  EXPECT_THAT(Rows(view), ElementsAre("gift"));
  Close();
  Tap("ButtonMenu");
  EXPECT_FALSE(LobbyDot()->IsActiveSelf());
}

TEST_F(MailMainPopTest, ClaimAllAndDeleteAllWorkOnTheTabShownAndOutliveTheWindow) {
  // ClaimAll takes the unread "a" and the read "b" but not "done", which has no reward, nor "s",
  // which is on the other tab.
  AnswerLists({Mail("a", 1, 3001, 0, 0), Mail("b", 1, 3001, 1, 0), Mail("done", 1, 0, 1, 0)},
              {Mail("s", 2, 3001, 0, 0)});
  Open();
  Tap("ClaimAll");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(926 {"mailIds":["a","b"]})"));
  Close();  // The reply still pays and marks.
  Answer(RequestId::GET_MAIL_REWARD, Gold(200));
  RunSeconds(0.6f);
  EXPECT_EQ(User().GoldCoins(), 300);
  EXPECT_FALSE(Mails().HasRewardToClaim(1));
  EXPECT_TRUE(Mails().HasRewardToClaim(2));
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
  RunSeconds(0.5f);

  MailMainPopBase& again = Open();
  EXPECT_FALSE(again.CommonRedPoint->IsActiveSelf());
  EXPECT_TRUE(again.SystemRedPoint->IsActiveSelf());
  Tap("DeleteAll");
  // "a" was unread at first. Its claim marked it as read, so DeleteAll now takes it too.
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(922 {"mailIds":["a","b","done"]})"));
  EXPECT_THAT(Rows(again), ElementsAre("a", "b", "done"));  // Until the server has deleted them.
  Answer(RequestId::DELETE_MAIL, Json::object());
  RunSeconds(0.3f);
  EXPECT_THAT(Rows(again), IsEmpty());
  EXPECT_TRUE(Visible("TextNoItem"));
  EXPECT_EQ(Screen::TextOf(*Screen::Single("TipsText")), "Mail deleted");
}

TEST_F(MailMainPopTest, AnOpenedMailClaimedByClaimAllShowsItsClaimGone) {
  AnswerLists({Mail("a", 1, 3001, 0, 0), Mail("b", 1, 3001, 0, 0)}, {});
  MailMainPopBase& view = Open();
  Tap("MailItem/Bg#1");
  ASSERT_TRUE(Visible("MailItemPop/Panel/BtnClaim"));
  // The handler is called directly, as the opened mail is still up over the list.
  view.OnClaimAllClick();
  Answer(RequestId::GET_MAIL_REWARD, Gold(200));
  RunSeconds(0.6f);
  EXPECT_TRUE(Visible("MailItemPop/Panel"));
  // The opened mail follows the change without being reopened and swaps its claim button for the
  // confirm button.
  EXPECT_FALSE(Visible("MailItemPop/Panel/BtnClaim"));
  EXPECT_TRUE(Visible("MailItemPop/Panel/BtnConfirm"));
}

TEST_F(MailMainPopTest, CountdownsGoOnAfterTheWindowWasHiddenAndStopAtTheEnd) {
  // Three and a half hours left, and twenty-three and a half.
  Json old = Mail("old", 1, 0, 0, 0, 20);
  // The extra 1800 seconds put both mails in the middle of an hour, so the few seconds that the
  // test runs cannot move the hours shown, which are rounded down.
  old["sendTime"] = old["sendTime"].get<int64_t>() - 1800;
  Json young = Mail("new", 1, 0, 0, 0, 0);
  young["sendTime"] = young["sendTime"].get<int64_t>() - 1800;
  AnswerLists({old, young}, {});
  MailMainPopBase& view = Open();
  Tap("MailItem/Bg#1");
  Tap("MailItemPop/Panel/Close");
  Tap("MailItem/Bg#1");  // Shown again, as after a battle.
  EXPECT_EQ(Screen::TextOf(view.MailItemPop->TextTime->Object()), "Expires in 3H");
  // Hiding the window must not end the countdowns: the texts checked below have to change after it
  // is shown again.
  view.Object().SetActive(false);
  view.Object().SetActive(true);

  // Moves the clock on by an hour, leaving 2.5 and 22.5 hours, shown as 2H and 22H. The 1.1
  // seconds give a countdown that ticks once a second time to do so.
  TimerManager::SetTimeDelay(TimerManager::TimeDelay() + 3600);
  RunSeconds(1.1f);
  EXPECT_EQ(Screen::TextOf(view.MailItemPop->TextTime->Object()), "Expires in 2H");
  EXPECT_EQ(Screen::TextOf(*view.MailParent->Child(1)->Find("TextExpiredTime")), "Expires in 22H");
  // Another 9000 seconds are 2.5 hours, which uses up the 3.5 hours of "old". Its row and the
  // opened mail go away, while "new" has about 20 hours left.
  TimerManager::SetTimeDelay(TimerManager::TimeDelay() + 9000);
  RunSeconds(1.1f);
  EXPECT_FALSE(Visible("MailItemPop/Panel"));
  EXPECT_THAT(Rows(view), ElementsAre("new*"));
  EXPECT_TRUE(Mails().GetMailData(1)->size() == 2);  // Expired mails stay in the mailbox.
}

}  // namespace
}  // namespace velmarsk
