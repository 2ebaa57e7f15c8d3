/*
 * Puts player tests on small tables and two stub windows. The constructor hands these over before
 * Start brings up the framework and then loads the user models. Seed and Stored build the same
 * preference key, so each reaches what the other sees.
 */
#include "Support/PlayerTest.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/Common/BaseUI.h"
#include "Game/User/UserModels.h"

namespace velmarsk {
namespace {

// Has nothing of its own. The two prefabs of the constructor name it as their component, so Start
// registers it.
class BlankWindow : public BaseUI {
  TEMPLATE_FIELDS(BlankWindow, BaseUI, )
};

}  // namespace

PlayerTest::PlayerTest() {
  AddTable("tbenergy", "Id\tMaxPoint\tRestoreSec\n1001\t20\t60");
  AddTable("tbplayerlevel", "LevelID\tNeedExp\n1\t60\n2\t80\n3\t100\n4\t120\n5\t140\n6\t160");
  AddTable("tbitem", "Id\tType\n1040001\t104\n1070001\t107\n1070002\t107");
  AddTable("tbdataconfig", "Id\tValue\n503\t100101|60,100301|500,100101|40,102901|15000\n540\t3000|6000|9000");
  AddTable("tbplayertalent",
           "Id\tType\tRow\tUnlocklevel\tCost\tBuff\tPara\n"
           "10001\t1\t1\t1\t1|30\t100101\t5\n"
           "10002\t1\t2\t1\t1|80\t100301\t50\n"
           "10003\t1\t3\t2\t1|10\t100101\t7\n"
           "20001\t2\t1\t1\t2|25\t100101\t0\n"
           "20002\t2\t3\t1\t1040001|1\t100101\t0");
  AddContent("Prefab/UI/Player/_PlayerLevelUpPop.xml", "<Object name='LevelUp' anchor='fill'><BlankWindow/></Object>");
  AddContent("Prefab/UI/Common/CommonRewardPop.xml", "<Object name='Reward' anchor='fill'><BlankWindow/></Object>");
}

void PlayerTest::Start() {
  StartFramework();
  RegisterComponents<BlankWindow>();
  UserModels::Load();
}

void PlayerTest::ComeBackAfter(int64_t seconds) {
  // Fixed before the restart. The shift adds only what is still missing by then, so time spent
  // restarting is not counted on top, and it precedes Start so that loading sees the later time.
  const int64_t then = Clock::UnixMilliseconds() + seconds * 1000;
  Restart();
  Clock::Shift(then - Clock::UnixMilliseconds());
  Start();
}

void PlayerTest::Seed(std::string_view key, Preferences::Value value, std::string_view uid) {
  Preferences::Instance().Set(fmt::format("velmarsk_{}_{}", key, uid), std::move(value));
}

std::optional<Preferences::Value> PlayerTest::Stored(std::string_view key, std::string_view uid) {
  return Preferences::Instance().Find(fmt::format("velmarsk_{}_{}", key, uid));
}

}  // namespace velmarsk
