/*
 * Checks the mailbox and the rank boards with their tasks, on a small set of tables made for these
 * tests. Each request goes out through Ask(), and Reply() then holds its data until the next
 * request. Rank tasks and mails are linked: claiming a task that has a mail pushes that mail,
 * which is then listed, claimed and deleted like the others. A claim or deletion must work once,
 * while a resend of the same request gets the stored reply.
 */
#include <fmt/format.h>

#include "StoreServerTest.h"

namespace velmarsk::devserver {
namespace {

using ::testing::ElementsAre;

constexpr int kMails = 921;
constexpr int kDeleteMails = 922;
constexpr int kClaimMails = 926;
constexpr int kBoard = 1706;
constexpr int kReachedTasks = 1707;
constexpr int kClaimRankTask = 1708;

Json MailIds(const std::vector<std::string>& ids) {
  return {{"mailIds", ids}};
}

// Both ends count, so 0 to 99 asks for 100 rows.
Json Board(int type) {
  return {{"start", 0}, {"end", 99}, {"type", type}};
}

/// The mails of tests/fixtures/task-server (1: common, with gold and stones, a week; 2: system, with diamonds, three
/// days; 3: system, no attachment; 4: system, 5 diamonds, sent on a rank goal claimed) and its rank tasks (chapters 3,
/// 6 and 10 on board 1, level 10 on board 2).
class MailRankRulesTest : public StoreServerTest {
 protected:
  MailRankRulesTest() : StoreServerTest("task-server") {}

  // Besides the ids, this leaves the list in Reply(), and several tests go on to read single mails
  // from there.
  std::vector<std::string> MailsOf(int type) {
    EXPECT_EQ(Ask(kMails, {{"mailType", type}}), 0);
    EXPECT_EQ(Reply()["mailType"], type);
    EXPECT_EQ(Reply()["count"], Reply()["mails"].size());
    std::vector<std::string> ids;
    // Held in a local, so the loop does not depend on how long the value behind Reply() lives.
    const Json mails = Reply()["mails"];
    for (const Json& mail : mails) {
      ids.push_back(mail["id"].get<std::string>());
    }
    return ids;
  }

  std::vector<int> ReachedTasks() {
    EXPECT_EQ(Ask(kReachedTasks, {{"type", 1}}), 0);
    std::vector<int> ids;
    const Json ranks = Reply()["ranks"];
    for (const Json& rank : ranks) {
      ids.push_back(rank["specId"].get<int>());
    }
    return ids;
  }
};

TEST_F(MailRankRulesTest, ANewAccountHasTheTablesMails) {
  EXPECT_THAT(MailsOf(1), ElementsAre("mail-1"));
  Json mail = Reply()["mails"][0];
  // The clock may tick between login and check, so the time is compared with a second's leeway and
  // then removed; the other members must match exactly.
  EXPECT_NEAR(mail["sendTime"].get<double>(), static_cast<double>(rules.Now()), 1);
  mail.erase("sendTime");
  EXPECT_EQ(mail, Json::parse(R"({"id":"mail-1","mailType":1,"xmlId":1,"status":0,"rewardId":9501,"rewardStatus":0})"));
  EXPECT_THAT(MailsOf(2), ElementsAre("mail-2", "mail-3"));
}

TEST_F(MailRankRulesTest, AClaimGrantsTheAttachmentsOnceAndMarksThemRead) {
  // One bad id refuses the whole list. That mail-1 can still be claimed afterwards shows that the
  // refused lists granted nothing on the way.
  const std::vector<std::pair<Json, std::string>> refusals = {
      {MailIds({"mail-3"}), "no attachment"},
      {MailIds({"mail-1", "mail-3"}), "one of them has no attachment"},
      {MailIds({"mail-1", "mail-1"}), "named twice"},
      {MailIds({"mail-9"}), "no such mail"},
      {MailIds({}), "no mail"},
  };
  for (const auto& [body, why] : refusals) {
    ExpectRefused(kClaimMails, body, why);
  }
  // The attachments are added up into one reward: 1000 gold and two of item 1050001 from mail-1,
  // 25 diamonds from mail-2.
  ASSERT_EQ(Ask(kClaimMails, MailIds({"mail-1", "mail-2"})), 0);
  EXPECT_EQ(Reply()["rewardResult"],
            Json::parse(R"({"resource":{"1":1000,"2":25},"items":[{"itemId":1050001,"amount":2}]})"));
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:2"));
  const Json first = ReplyPacket();
  AskAgain();
  EXPECT_EQ(ReplyPacket(), first);
  // The same claim under a new number is a new request and is refused, whereas AskAgain() above
  // repeated the old number and got the first reply.
  ExpectRefused(kClaimMails, MailIds({"mail-1"}), "claimed already");
  MailsOf(1);
  EXPECT_EQ(Reply()["mails"][0]["status"], 1);
  EXPECT_EQ(Reply()["mails"][0]["rewardStatus"], 1);
}

TEST_F(MailRankRulesTest, OnlyReadMailsWithNothingLeftToClaimAreDeleted) {
  ExpectRefused(kDeleteMails, MailIds({"mail-1"}), "unread, its attachment waiting");
  ASSERT_EQ(Ask(kDeleteMails, MailIds({"mail-3"})), 0) << "nothing to claim: read from the start";
  ASSERT_EQ(Ask(kClaimMails, MailIds({"mail-1"})), 0);
  // Mail-1 alone could go by now, but mail-2 holds the list back. The next request still finds
  // mail-1, so nothing was deleted in part.
  ExpectRefused(kDeleteMails, MailIds({"mail-1", "mail-2"}), "mail 2 is not claimed");
  ASSERT_EQ(Ask(kDeleteMails, MailIds({"mail-1"})), 0);
  EXPECT_EQ(Reply(), MailIds({"mail-1"}));
  AskAgain();
  EXPECT_EQ(ReplyPacket()["s"], 0) << "the resend is answered as before";
  EXPECT_THAT(MailsOf(1), ElementsAre());
  ExpectRefused(kDeleteMails, MailIds({"mail-1"}), "gone already");
}

TEST_F(MailRankRulesTest, AnExpiredMailStaysButCannotBeClaimed) {
  // 3 * 86400 seconds, just the time that mail-2 lives.
  rules.Control("clock", R"({"seconds":259200})");
  ExpectRefused(kClaimMails, MailIds({"mail-2"}), "three days are over");
  EXPECT_THAT(MailsOf(2), ElementsAre("mail-2", "mail-3"));
  // Expiry is treated differently from the other reasons: an expired mail alone is refused, but
  // beside a valid one it is skipped. Only mail-1's 1000 gold is paid, without mail-2's 25
  // diamonds, and mail-2 stays unclaimed.
  ASSERT_EQ(Ask(kClaimMails, MailIds({"mail-1", "mail-2"})), 0) << "a week is not over; the expired one is passed over";
  EXPECT_EQ(Reply()["rewardResult"]["resource"], Json::parse(R"({"1":1000})"));
  MailsOf(2);
  EXPECT_EQ(Reply()["mails"][0]["rewardStatus"], 0);
}

TEST_F(MailRankRulesTest, TheBoardHasAHundredOthersAndThePlayersOwnPlace) {
  ASSERT_EQ(Ask(kBoard, Board(1)), 0);
  const Json board = Reply();
  ASSERT_EQ(board["rankArray"].size(), 100u);
  EXPECT_EQ(board["rankArray"][0]["score"], "9") << "one short of the last rank task";
  EXPECT_EQ(board["rankArray"][99]["score"], "1");
  // With score 0 the player stands behind all 100 others, whose lowest score is 1, and so is not
  // in the rows returned.
  EXPECT_EQ(board["rank"], 101) << "no chapter cleared yet";
  EXPECT_EQ(board["score"], "0");
  EXPECT_FALSE(board["rankArray"][0]["playerInfo"]["name"].get<std::string>().empty());

  // The score is the chapters cleared, one less than the chapter reached: 11 - 1 = 10, which beats
  // the best other score, 9.
  Save("USER_CHAPTER", 11);
  ASSERT_EQ(Ask(kBoard, Board(1)), 0);
  EXPECT_EQ(Reply()["rank"], 1) << "ten chapters cleared, more than anyone";
  EXPECT_EQ(Reply()["rankArray"][0], Json::parse(R"({"score":"10","playerInfo":{"name":"Survivor 9813","headId":1,
                                                     "headUrl":"","headFrame":0}})"));
  // The player's row takes a place among the 100, so the lowest of the others drops out.
  EXPECT_EQ(Reply()["rankArray"].size(), 100u);
  ASSERT_EQ(Ask(kBoard, Board(2)), 0);
  EXPECT_EQ(Reply()["score"], "1") << "the level board";
  ExpectRefused(kBoard, Board(5), "no such board");
}

TEST_F(MailRankRulesTest, ARankTaskReachedByAnyoneIsClaimedOnce) {
  // The best of the others has 9 chapters, enough for the goals 3 and 6 but not for 10.
  EXPECT_THAT(ReachedTasks(), ElementsAre(1, 2)) << "chapter 10 waits for a player";
  ExpectRefused(kClaimRankTask, {{"specId", 3}}, "nobody has reached it");
  ExpectRefused(kClaimRankTask, {{"specId", 99}}, "no such task");
  ASSERT_EQ(Ask(kClaimRankTask, {{"specId", 1}}), 0);
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"1":300})"));
  const Json first = ReplyPacket();
  AskAgain();
  EXPECT_EQ(ReplyPacket(), first);
  ExpectRefused(kClaimRankTask, {{"specId", 1}}, "claimed already");
  EXPECT_EQ(LogInAgain()["userServerRanks"], Json::parse(R"([{"type":1,"received":[1]},{"type":2,"received":[]}])"));

  Save("USER_CHAPTER", 11);
  // Task 1 was claimed above and is listed all the same: the list tells what is reached, and the
  // login's "received" tells what is claimed.
  EXPECT_THAT(ReachedTasks(), ElementsAre(1, 2, 3));
  EXPECT_EQ(Reply()["ranks"][2]["playerInfo"]["name"], "Survivor 9813") << "the player got there first";
  EXPECT_EQ(Ask(kClaimRankTask, {{"specId", 3}}), 0);

  Save("LEVEL", 10);
  EXPECT_THAT(ReachedTasks(), ElementsAre(1, 2, 3, 4)) << "the game asks with board 1 for the tasks of both";
}

TEST_F(MailRankRulesTest, AClaimedRankGoalSendsItsMailByPushWithAnIdOfItsOwn) {
  for (const int task : {1, 2}) {
    ASSERT_EQ(Ask(kClaimRankTask, {{"specId", task}}), 0);
    // Holds only the pushes of the last request, so each claim must send exactly one mail.
    const std::vector<Json> pushed = Pushes(10264);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0]["id"], fmt::format("mail-4-{}", task));
    EXPECT_EQ(pushed[0]["xmlId"], 4);
    EXPECT_EQ(pushed[0]["rewardId"], 9504);
    EXPECT_EQ(pushed[0]["status"], 0);
  }
  ExpectRefused(kClaimRankTask, {{"specId", 1}}, "a refused claim sends nothing");
  EXPECT_THAT(MailsOf(2), ElementsAre("mail-2", "mail-3", "mail-4-1", "mail-4-2"));
  ASSERT_EQ(Ask(kClaimMails, MailIds({"mail-4-1"})), 0);
  EXPECT_EQ(Reply()["rewardResult"]["resource"], Json::parse(R"({"2":5})"));
  ASSERT_EQ(Ask(kDeleteMails, MailIds({"mail-4-1"})), 0);
  Save("USER_CHAPTER", 11);
  ASSERT_EQ(Ask(kClaimRankTask, {{"specId", 3}}), 0);
  // The id is built from the mail's row and the task, here 4 and 3. If it were counted from the
  // mails still there, the deletion of mail-4-1 would leave one and make the next id mail-4-2,
  // which is taken.
  EXPECT_EQ(Pushes(10264).at(0)["id"], "mail-4-3") << "a deleted mail's id is not used again";
}

}  // namespace
}  // namespace velmarsk::devserver
