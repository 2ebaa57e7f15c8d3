#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Core/Timer/TimerManager.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/User/UserManager.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using ::testing::ElementsAreArray;
using UI::Store::StoreDataController;

/// A login as the server sends it, with tables just big enough for the store to read it.
class LoginResponseTest : public GameServerTest {
 protected:
  LoginResponseTest() {
    AddTable("tbshopchest", "Id\tCost\n1\t11|1\n2\t12|1\n3\t13|1");
    AddTable("tbdataconfig", "Id\tValue\n502\t7|1|2\n503\t100101|60\n540\t3000|6000|9000");
    Connect();
    EventCenter::Instance().On<bool>(EventId::FIRST_LOGIN_SERVER_COMPLETE,
                                     {this, [this](bool isRegister) { completed.push_back(isRegister); }});
    EventCenter::Instance().On<int>(EventId::SET_LOADING_TEXT, {this, [this](int code) { shown.push_back(code); }});
  }

  static Json Login(const Json& changes = Json::object()) {
    Json login = {{"gameUid", "881909813"},
                  {"serverTime", 1'800'000'000},
                  {"isRegister", true},
                  {"items", {{{"itemId", 12}, {"amount", 30}}}},
                  {"energy", {{{"freeTimes", 1}, {"buyTimes", 2}}}},
                  {"shopDaily", {{"refreshTime", 0}, {"goods", Json::array()}}},
                  {"shopLimit", Json::array()},
                  {"advertisements", Json::array()},
                  {"shopChests", Json::array()},
                  {"signIn", {{"periodSignInNum", 1}, {"periodReceivedReward", {0, 0, 0, 0, 0, 0, 0}}}},
                  {"residentQuest", {{"1", Json::object()}, {"2", Json::object()}}},
                  {"achieves", {{{"type", 1}, {"id", 101}, {"status", 1}}}}};
    login.merge_patch(changes);
    return login;
  }

  std::vector<bool> completed;
  std::vector<int> shown;
};

/// What a login asks for, in order: the store's pack lists, the activities, the first-purchase pack, the mails of each
/// kind, the end of the login, and the rank tasks.
const std::vector<std::string> kLoginRequests = {
    R"(700 {"type":101})",   R"(700 {"type":0})",     "841 {}", R"(700 {"type":107})",
    R"(921 {"mailType":1})", R"(921 {"mailType":2})", "82 {}",  R"(1707 {"type":1})"};

std::vector<std::string> Twice(std::vector<std::string> requests) {
  const std::vector<std::string> once = requests;
  requests.insert(requests.end(), once.begin(), once.end());
  return requests;
}

TEST_F(LoginResponseTest, ALoginFillsTheModelsSetsTheClockAndEndsWithLoginOver) {
  LogIn(Login());
  EXPECT_EQ(StoreDataController::Instance().GoldItemCount(), 30);
  EXPECT_EQ(StoreDataController::Instance().DiamondBuyTimes(), 2);
  EXPECT_TRUE(TaskController::Instance().SignInRedDot);
  EXPECT_EQ(TaskController::Instance().AchieveRedDot, 1);
  EXPECT_EQ(TimerManager::TimeNow(), 1'800'000'000);
  EXPECT_THAT(completed, ElementsAre(true));
  EXPECT_THAT(TakeRequests(), ElementsAreArray(kLoginRequests));

  Answer(RequestId::ACTIVITY_DATA, {{"alist", {{{"id", 1002}, {"type", 2}, {"today", 1}}}}});
  EXPECT_TRUE(ActivityDataController::Instance().ActivityData.contains(ActivityType::ACTIVITY_SEVEN_DAY));

  // Only the first login of a run can start the intro.
  LogIn(Login());
  EXPECT_THAT(completed, ElementsAre(true, false));
  EXPECT_TRUE(NetManager::Instance().IsOpen());
}

TEST_F(LoginResponseTest, ARefusalClosesTheSessionForGoodAndSaysWhyUnlessItIsSilent) {
  const struct {
    int status;
    std::vector<int> shown;
    std::string_view data;
  } cases[] = {{116, {}, R"(,"d":"{}")"},
               {121, {}, R"(,"d":"{}")"},
               {100, {100}, R"(,"d":"{}")"},
               {999, {999}, R"(,"d":"{}")"},
               {100, {100}, ""}};  // A refusal need carry no data.
  for (const auto& refusal : cases) {
    Open();
    shown.clear();
    game.SendText(fmt::format(R"({{"c":1,"s":{}{}}})", refusal.status, refusal.data));
    RunUntil([] { return !NetManager::Instance().HasSocket(); }, 0);
    EXPECT_EQ(shown, refusal.shown) << refusal.status;
  }
  EXPECT_THAT(completed, IsEmpty());
}

TEST_F(LoginResponseTest, AResendChangesNothingWhileABadPartOfTheStoreKeepsNoOneFromTheLobby) {
  LogIn(Login({{"data", Json::object()}}));
  EXPECT_THAT(completed, IsEmpty());
  EXPECT_EQ(StoreDataController::Instance().GoldItemCount(), 0);

  LogIn(Login({{"shopChests", nullptr}}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shopChests")));
  EXPECT_THAT(completed, ElementsAre(true));
  EXPECT_EQ(StoreDataController::Instance().GoldItemCount(), 0);
  EXPECT_EQ(TaskController::Instance().AchieveRedDot, 1);
  // The pack lists do not depend on the login's data, so they are asked for all the same.
  EXPECT_THAT(TakeRequests(), ElementsAreArray(kLoginRequests));
}

TEST_F(LoginResponseTest, TheWaitingRequestsGoOutAgainForTheSameAccountFirstAndAreDroppedForAnother) {
  LogIn(Login());
  TakeRequests();
  NetManager::Instance().Send(RequestId::GET_MAIL, {{"type", 1}});

  LogIn(Login({{"isRegister", false}}));
  // The request as it was sent; then all that waits goes out again in its order, the first login's unanswered
  // requests and that one; then the new login's own.
  std::vector<std::string> expected = {R"(921 {"type":1})"};
  expected.insert(expected.end(), kLoginRequests.begin(), kLoginRequests.end());
  expected.emplace_back(R"(921 {"type":1})");
  expected.insert(expected.end(), kLoginRequests.begin(), kLoginRequests.end());
  EXPECT_THAT(TakeRequests(), ElementsAreArray(expected));
  EXPECT_EQ(NetManager::Instance().CachePacks().front().sendNum, 2);

  LogIn(Login({{"gameUid", "42"}}));
  EXPECT_THAT(TakeRequests(), ElementsAreArray(kLoginRequests));
  EXPECT_TRUE(std::ranges::none_of(NetManager::Instance().CachePacks(), [](const auto& cached) {
    return cached.pack.c == static_cast<int>(RequestId::GET_MAIL) && cached.pack.p.contains("type");
  }));
  EXPECT_EQ(UserManager::Instance().UID, "42");
}

TEST_F(LoginResponseTest, AMalformedPartIsLoggedAndKeepsItsOldStateWhileTheRestOfTheLoginGoesOn) {
  LogIn(Login());
  TakeRequests();
  ASSERT_EQ(StoreDataController::Instance().GoldItemCount(), 30);

  LogIn(Login({{"shopChests", "none"},
               {"items", {{{"itemId", 12}, {"amount", 50}}}},
               {"serverTime", "soon"},
               {"level", {1, 2}},
               {"achieves", {{{"type", 1}, {"id", 102}, {"status", 0}}}}}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("serverTime"), HasSubstr("level"), HasSubstr("shopChests")));
  EXPECT_EQ(StoreDataController::Instance().GoldItemCount(), 30);
  EXPECT_EQ(TimerManager::TimeNow(), 1'800'000'000) << "the clock stays where the last login set it";
  EXPECT_EQ(TaskController::Instance().AchieveRedDot, 0);
  EXPECT_THAT(completed, ElementsAre(true, false));
  // The first login's requests go out again, then the second one's: a part that does not read stops no request.
  EXPECT_THAT(TakeRequests(), ElementsAreArray(Twice(kLoginRequests)));
}

}  // namespace
}  // namespace velmarsk
