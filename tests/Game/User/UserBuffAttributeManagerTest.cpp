/*
 * Pushes one batch of buffs to a started player and checks the attributes that result and the
 * change events that were raised.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

using UserBuffAttributeManagerTest = PlayerTest;

// CriticalPer starts at 1.5 and becomes 0.5, not 2.0, because the pushed value replaces the old
// one. It is also scaled, 5000 to 0.5, whereas CriticalRate and ReduceDamagePer keep the raw
// number. Only attack, HP and speed raise one of the three events, once each.
TEST_F(UserBuffAttributeManagerTest, APushedBuffReplacesItsValueAndMovesOnlyItsOwnAttribute) {
  Start();
  std::vector<std::string_view> heard;
  for (const auto id : {EventId::USER_ATTACK_CHANGE, EventId::USER_HP_CHANGE, EventId::USER_SPEED_CHANGE}) {
    EventCenter::Instance().On(id, {this, [&heard, id] { heard.push_back(id); }});
  }
  UserBuffAttributeManager& buffs = UserBuffAttributeManager::Instance();
  EXPECT_EQ(buffs.CriticalPer, 1.5f);

  buffs.UpdateBuffs(*JsonTool::DeserializeObject<TBuffs>(R"({"buffs":[
      {"id":100201,"val":1500}, {"id":100401,"val":1}, {"id":100501,"val":8}, {"id":102901,"val":5000},
      {"id":102801,"val":700}, {"id":100901,"val":3}, {"id":100902,"val":2500}, {"id":102001,"val":9}]})"));
  EXPECT_THAT(std::vector({buffs.Attack(), buffs.Hp(), buffs.Speed(), buffs.CriticalPer, buffs.CriticalRate,
                           buffs.ReduceDamagePer}),
              ElementsAre(115, 501, 8, 0.5f, 700, 2500));
  EXPECT_EQ(buffs.ReduceDamageValue, 3);
  EXPECT_THAT(heard, ElementsAre("USER_ATTACK_CHANGE", "USER_HP_CHANGE", "USER_SPEED_CHANGE"));
}

}  // namespace
}  // namespace velmarsk
