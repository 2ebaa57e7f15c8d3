/*
 * Checks the enemy's and the role's health bar by the scale of their fill, and the role's by its
 * text too. The enemy bar is told its health by a direct call, while the role's bar listens for
 * BloodUpdate events. Both keep the fill between empty and full, whatever numbers come in.
 */
#include <string>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Engine/UI/Text.h"
#include "Game/Fight/HpBar/HPBarLogic.h"
#include "Game/Fight/HpBar/HpBarEnemyLogic.h"
#include "Game/Tools/UITools.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class HpBarTest : public GameTest {
 protected:
  HpBarTest() { StartFramework(); }
};

TEST_F(HpBarTest, TheEnemyBarKeepsItsHeightAndShrinksWithTheShareLeft) {
  const Ref<GameObject> bar = Spawn(R"(<HpBarEnemyBase><Object name="healthBar" scale="2 0.5"/></HpBarEnemyBase>)");
  const Ref<HpBarEnemyLogic> logic = UITools::GetComponentLogic<HpBarEnemyLogic>(bar);
  const Ref<GameObject> fill = bar->Find("healthBar");
  // One frame runs first, so that the bar has started before it is given a health.
  RunFrames();

  struct Case {
    int health;
    int maxHealth;
    float width;
  };
  // The width is the authored 2 times the share, held between 0 and 1: 25 of 100 gives 0.5, -30
  // gives 0 and 300 gives 2. A maximum of 0 allows no division and counts as full.
  for (const Case& c :
       {Case{100, 100, 2}, Case{25, 100, 0.5f}, Case{0, 100, 0}, Case{-30, 100, 0}, Case{300, 100, 2}, Case{5, 0, 2}}) {
    logic->UpdateHealthBar(c.health, c.maxHealth);
    EXPECT_FLOAT_EQ(fill->LocalScale().x, c.width) << c.health << " of " << c.maxHealth;
    EXPECT_FLOAT_EQ(fill->LocalScale().y, 0.5f);
  }
}

TEST_F(HpBarTest, AnEnemyBarBackFromThePoolIsFull) {
  const Ref<GameObject> bar = Spawn(R"(<HpBarEnemyBase><Object name="healthBar" scale="3 1"/></HpBarEnemyBase>)");
  const Ref<HpBarEnemyLogic> logic = UITools::GetComponentLogic<HpBarEnemyLogic>(bar);
  RunFrames();
  logic->UpdateHealthBar(0, 100);
  // Switching the bar off and on stands for its trip through the pool. Enabling it brings back the
  // authored width 3, which the health of 0 had shrunk to nothing.
  bar->SetActive(false);
  bar->SetActive(true);

  EXPECT_FLOAT_EQ(bar->Find("healthBar")->LocalScale().x, 3);
}

// The role's bar is checked before its first frame, which reads the battle's role.
TEST_F(HpBarTest, TheRoleBarFollowsEveryBloodUpdateWhileEnabled) {
  const Ref<GameObject> bar =
      Spawn(R"(<HPBarBase><Object name="healthBar"/><Text name="healthText" size="200 40"/></HPBarBase>)");
  const Ref<GameObject> fill = bar->Find("healthBar");
  const Ref<Text> text = bar->Find("healthText")->GetComponent<Text>();
  auto blood = [](int health, int maxHealth) {
    // The order in the list matters: the current health comes first, the maximum second.
    EventCenter::Instance().Emit<std::vector<int>>(EventId::BloodUpdate, {health, maxHealth});
  };

  blood(0, 500);
  EXPECT_FLOAT_EQ(fill->LocalScale().x, 0);
  EXPECT_EQ(text->GetText(), "0");
  // Just the fill is limited; the text shows the 600 as it came.
  blood(600, 500);
  EXPECT_FLOAT_EQ(fill->LocalScale().x, 1) << "never beyond full";
  EXPECT_EQ(text->GetText(), "600");
  blood(125, 500);
  EXPECT_FLOAT_EQ(fill->LocalScale().x, 0.25f);

  bar->SetActive(false);
  blood(500, 500);
  EXPECT_EQ(text->GetText(), "125") << "a hidden bar does not listen";
}

}  // namespace
}  // namespace velmarsk
