#include "Core/Event/EventCenter.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Skill/PlayerSkillBase.h"
#include "Game/UI/Skill/PlayerSkillController.h"
#include "Support/PlayerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// Three prices, of 100, 200 and 300 gold, and battle skills from levels 1 and 3.
/// Skill 1 is the worked ShotNumber case: base 1 and raises of 1 and 2, so it ends at level 2.
/// Skill 2 shows every kind of line, on weapon 10 and, for its blast codes, weapon 1220.
/// Skills 3 to 5 raise ShotNumber by 1 a level for three levels, and grant battle skills 71 and 72.
class PlayerSkillTest : public PlayerTest {
 protected:
  PlayerSkillTest() {
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n1010\t1|100,1|200,1|300\n1011\t1|3");
    AddTable("tbbattleweaponnew",
             "WeaponId\tAttDmg\tAttAtkSec\tAttShotTimes\tAttShotNum\tAttBulletSize\tAttBulletSpd\n"
             "10\t12000\t1500\t2\t1\t10000\t700\n"
             "1220\t6000\t-1\t1\t1\t15000\t0");
    AddTable("tbbattleattribute",
             "Id\tAttDesc\tCalculateType\tValueType\n1008\tatt_more\tadd\t10000\n1011\tatt_cooldown\tadd\t1000\n"
             "1012\tatt_shots\tadd\t1\n1013\tatt_size\tadd\t10000\n1014\tatt_speed\tadd\t1\n"
             "1015\tatt_hit\tadd\t10000\n1017\tatt_volleys\tadd\t1");
    AddTable("tbbattleskillnew", "Id\tDesc\n71\tsub_first\n72\tsub_second");
    AddTable("tbplayerweaponskill",
             "Id\tName\tImg\tDesc\tWeapon\tShowAttribute\tSkill\tUpgradeAttribute\n"
             "1\tname_1\tSpike\tdesc_1\t10\t1012\t71|72\t1,2\n"
             "2\tname_2\tFireBall\tdesc_2\t10\t1015|1008|1013|1011|1012|1017|1014\t71|72\t"
             "500|1000|2000|-100|0|1|5,1000|1000|2000|-200|1|1|5,1500|2500|2000|-300|1|2|5\n"
             "3\tname_3\tIceArrow\tdesc_3\t10\t1012\t71|72\t1,2,3\n"
             "4\tname_4\tSpike\tdesc_4\t10\t1012\t71|72\t1,2,3\n"
             "5\tname_5\tBoomerang\tdesc_5\t10\t1012\t71|72\t1,2,3");
  }

  /// Starts with that much gold and those stored levels, and opens the page on the first skill.
  void Open(int64_t gold, std::initializer_list<std::pair<int, int>> levels = {}) {
    for (const auto& [skill, level] : levels) {
      Seed(fmt::format("PLAYER_SKILL_LEVEL_{}", skill), level);
    }
    Start();
    User().SetGoldCoins(gold);
    const auto root =
        Instantiate(Assets::Load<Template>("Prefab/UI/Skill/PlayerSkill"), UIManager::Instance().MainUILayer);
    page = root->GetComponent<PlayerSkillBase>();
    page->Init();
    RunFrames();
  }

  void Tap(std::string_view path) {
    Input::SendPointerMove(Screen::PointToPress(path));
    Input::SendPointerButton(true);
    Input::SendPointerButton(false);
    RunFrames(3);
  }

  static std::string TextAt(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }
  static bool Shows(std::string_view path) { return !Screen::VisibleAt(path).empty(); }

  /// "name value addition" of each attribute line, with "-" for a hidden addition.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const Ref<GameObject> line : page->SkillAttContent->Children()) {
      const auto text = [&](std::string_view name) { return line->Find(name)->GetComponent<Text>()->GetText(); };
      const bool hasAddition = line->Find("AddValue")->IsActiveSelf();
      lines.push_back(fmt::format("{} {} {}", text("AttName"), text("Value"), hasAddition ? text("AddValue") : "-"));
    }
    return lines;
  }

  /// Whether each battle skill row is locked.
  std::vector<bool> Locks() const {
    std::vector<bool> locks;
    for (const Ref<GameObject> row : page->SkillItemContent->Children()) {
      locks.push_back(row->Find("MaskLock")->IsActiveSelf());
    }
    return locks;
  }

  /// The ids of the skills whose toggles show a dot.
  std::vector<int> ToggleDots() const {
    std::vector<int> ids;
    for (int id = 1; id <= std::ssize(page->ToggleRedPoints); ++id) {
      if (page->ToggleRedPoints[id - 1]->IsActiveSelf()) {
        ids.push_back(id);
      }
    }
    return ids;
  }

  Ref<PlayerSkillBase> page;
};

TEST_F(PlayerSkillTest, TheShotNumberLineAndThePriceFollowTheLevelToTheEnd) {
  Open(250);
  EXPECT_THAT(Lines(), ElementsAre("att_shots 1 +1"));
  EXPECT_EQ(TextAt("SkillLevel"), "Lv.0");
  EXPECT_EQ(TextAt("GoldsNeed"), "100");
  EXPECT_EQ(page->GoldsHave->GetColor(), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(page->LevelUpBtnRedPoint->IsActiveSelf());

  std::vector<int> heard;
  EventCenter::Instance().On<int>(EventId::PLAYER_SKILL_LEVEL_UP, {this, [&](int level) { heard.push_back(level); }});
  Tap("LevelUp");
  EXPECT_THAT(Lines(), ElementsAre("att_shots 2 +1"));
  EXPECT_EQ(TextAt("SkillLevel"), "Lv.1");
  EXPECT_EQ(User().GoldCoins(), 150);
  EXPECT_THAT(Stored("PLAYER_SKILL_LEVEL_1"), Holds(1));
  EXPECT_EQ(TextAt("GoldsHave"), "150");
  EXPECT_EQ(page->GoldsHave->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(page->LevelUpBtnRedPoint->IsActiveSelf());

  User().SetGoldCoins(400);
  Tap("Skill3");
  Tap("Skill1");  // Gold won elsewhere shows once a skill is shown again.
  Tap("LevelUp");
  EXPECT_THAT(Lines(), ElementsAre("att_shots 3 -"));
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_FALSE(Shows("Group4"));
  EXPECT_TRUE(Shows("MaxLevel"));
  EXPECT_EQ(User().GoldCoins(), 200);
}

TEST_F(PlayerSkillTest, TooLittleGoldIsRefusedWithATip) {
  Open(99);
  Tap("LevelUp");
  RunSeconds(0.3f);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTips));
  EXPECT_EQ(TextAt("TipsText"), "Not enough gold");
  EXPECT_EQ(User().GoldCoins(), 99);
  EXPECT_EQ(Stored("PLAYER_SKILL_LEVEL_1"), std::nullopt);
  EXPECT_EQ(TextAt("SkillLevel"), "Lv.0");
}

TEST_F(PlayerSkillTest, EachKindOfLineShowsItsValueAndWhatTheNextLevelAdds) {
  Open(1000);
  Tap("Skill2");
  // The blast's damage and size are those of weapon 1220; an attribute that the page cannot show stays blank.
  EXPECT_THAT(Lines(), ElementsAre("att_hit 120.00% +5.00%", "att_more 100.00% +10.00%", "att_size 150.00% +20.00%",
                                   "att_cooldown 1.5s -0.10s", "att_shots 1 -", "att_volleys 2 +1", "att_speed  -"));

  Tap("LevelUp");
  // A line whose total at the new level is 0 keeps its texts: the shots only rise at level 2.
  EXPECT_THAT(Lines(), ElementsAre("att_hit 125.00% +5.00%", "att_more 110.00% -", "att_size 170.00% -",
                                   "att_cooldown 1.4s -0.10s", "att_shots 1 -", "att_volleys 3 -", "att_speed  -"));
  EXPECT_THAT(Stored("PLAYER_SKILL_LEVEL_2"), Holds(1));
}

TEST_F(PlayerSkillTest, ABattleSkillIsUnlockedByTheLevelUpThatReachesIt) {
  Open(1000, {{3, 1}});
  Tap("Skill3");
  EXPECT_EQ(TextAt("Badge/UnlockLevelText#2"), "Lv.3");
  EXPECT_EQ(TextAt("SkillItem/SkillDesc#2"), "sub_second");
  EXPECT_THAT(Locks(), ElementsAre(false, true));

  Tap("LevelUp");
  EXPECT_THAT(Locks(), ElementsAre(false, true)) << "level 2 is below the unlock level 3";
  Tap("LevelUp");
  EXPECT_EQ(TextAt("SkillLevel"), "Lv.3");
  EXPECT_THAT(Locks(), ElementsAre(false, false));
}

TEST_F(PlayerSkillTest, TheDotsShowEverySkillThatTheGoldCanRaise) {
  // Skill 1 is at its end, 2 and 3 cost more than the gold, 4 can be raised and 5 is past its end.
  Open(150, {{1, 2}, {2, 1}, {3, 2}, {4, 0}, {5, 3}});
  Spawn(R"(<Object name="Tab"><MainUISkillRedPointBase RedPoint="TabDot"/><Object name="TabDot"/></Object>)",
        UIManager::Instance().MainUILayer);
  EXPECT_THAT(ToggleDots(), ElementsAre(4));
  EXPECT_FALSE(page->LevelUpBtnRedPoint->IsActiveSelf());
  EXPECT_TRUE(Shows("TabDot")) << "the tab's dot is on for a skill that is not shown";

  Tap("Skill4");
  EXPECT_TRUE(page->LevelUpBtnRedPoint->IsActiveSelf());
  Tap("LevelUp");
  EXPECT_THAT(ToggleDots(), IsEmpty());
  EXPECT_FALSE(Shows("TabDot"));
  EXPECT_FALSE(PlayerSkillController::Instance().IsMainUISkillShowRedPoint());
}

TEST_F(PlayerSkillTest, AStoredLevelBeyondTheEndShowsTheEnd) {
  // Skill 1 has two rows of raises and three prices; skill 3 three of each.
  Open(1000, {{1, 7}, {3, 4}});
  EXPECT_EQ(TextAt("SkillLevel"), "Lv.2");
  EXPECT_THAT(Lines(), ElementsAre("att_shots 3 -"));
  EXPECT_FALSE(Shows("Group4"));
  Tap("Skill3");
  EXPECT_EQ(TextAt("SkillLevel"), "Lv.3");
  EXPECT_THAT(Lines(), ElementsAre("att_shots 4 -"));
  EXPECT_THAT(Locks(), ElementsAre(false, false));
  EXPECT_FALSE(Shows("Group4"));
  EXPECT_THAT(ToggleDots(), ElementsAre(2, 4, 5));
}

}  // namespace
}  // namespace velmarsk
