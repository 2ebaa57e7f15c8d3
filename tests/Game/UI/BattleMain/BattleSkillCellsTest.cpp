/*
 * Tests the skill cells of a battle: the row of weapon slots with counts and cooldown bars, the
 * cell used for choices, a module of captions and the list of item skills. No battle screen is
 * entered: the fixture adds small tables, creates the fight systems and makes a SlotRole the main
 * role. A test fills that role first and then has the cells drawn from it, through RefreshWeaponUI
 * in the case of the slot row. After that, events report new skills and shots, and the cells must
 * follow them.
 */
#include <memory>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Text/TextPlus.h"
#include "Data/Rows/BattleSkills.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/BattleMain/BattleItemSkill.h"
#include "Game/UI/BattleMain/BattleSkillModuleBase.h"
#include "Game/UI/BattleMain/BattleWeaponSkill.h"
#include "Support/GameTest.h"
#include "Support/StandInActors.h"

namespace velmarsk {
namespace {

// Fires nothing, so a cooldown starts only from the FireFirstTime event that a test sends.
class IdleWeapon final : public AbstractWeapon {
 public:
  void FireCreateOnce(Vec3, float, const std::shared_ptr<ICharacter>&) override {}
};

/// A role whose slots and taken skills a test sets directly.
class SlotRole final : public StillRole {
 public:
  // Writes straight into the slot map, replacing what was in the slot, and raises no event, so
  // slot cells show the weapon only after RefreshWeaponUI. PosNumber is set to the same slot
  // because a cell built from the weapon takes its position from there.
  std::shared_ptr<AbstractWeapon> Put(int slot, int weaponId, std::string icon) {
    auto weapon = std::make_shared<IdleWeapon>();
    weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(weaponId));
    weapon->PosNumber = slot;
    weapon->Icon = std::move(icon);
    _weaponMap[slot] = weapon;
    return weapon;
  }
  // Keeps a pointer to the table's row, so the tables must stay loaded as long as the role is
  // used. Taking an id twice gives two entries, which is how copies come to be counted.
  void Take(int skillId) { _battleSkills.push_back(&Tables().TbBattleSkillNew[skillId]); }
};

/// Weapons 11 (group 7, quality 3, a 3 s cooldown) and 21 (group 8, no quality); item skills 71 and 72 of group 7, 81
/// of group 8, and 73, which adds a weapon to group 7.
class BattleSkillCellsTest : public GameTest {
 protected:
  BattleSkillCellsTest() {
    // AttAtkSec is in milliseconds, so the 3000 of weapon 11 is its cooldown of 3 s.
    AddTable("tbbattleweaponnew",
             "WeaponId\tGroup\tUnitType\tAttAtkSec\tWeaponQuality\n"
             "11\t7\tMonster\t3000\t3\n"
             "21\t8\tMonster\t1000\t0");
    AddTable("tbbattleskillnew",
             "Id\tName\tDesc\tIcon\tSkillType\tSkillQual\tWeaponGroup\tWeaponAdd\n"
             "71\tskill_a\tskill_a_desc\tFireBall\tItemSkill\t2\t7\t\n"
             "72\tskill_b\tskill_b_desc\tIceArrow\tItemSkill\t4\t7\t\n"
             "73\tskill_c\tskill_c_desc\tSpike\tBattleSkill\t3\t7\t11\n"
             "81\tskill_d\tskill_d_desc\tBeam\tItemSkill\t1\t8\t\n"
             "91\tskill_e\tskill_e_desc\tOrbit\tWeaponSkill\t1\t8\t");
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n534\t6|8|3");
    // The tables have to be added before the framework starts, and the systems created before the
    // role is set. The fight is resumed at the end because cooldown bars stand still in a pause.
    StartFramework();
    FightManager::Instance().CreateSystems();
    FightManager::Instance().SetMainRole(_role);
    FightManager::Instance().ResumeFight();
  }

  // The fight manager is shared by all tests, so it is released here, lest the next one find this
  // role still in it.
  ~BattleSkillCellsTest() override { FightManager::Instance().Release(); }

  /// The five slot cells of the battle screen, in a row.
  std::vector<Ref<BattleWeaponSkillSimpleBase>> SlotCells() {
    const auto source = LoadManager::Instance().Load<Template>("Prefab/UI/Battle/BattleWeaponSkillSimple");
    std::vector<Ref<BattleWeaponSkillSimpleBase>> cells;
    for (int i = 0; i < 5; ++i) {
      cells.push_back(Instantiate(source)->GetComponent<BattleWeaponSkillSimpleBase>());
    }
    // Gives the new cells a frame to start up. They are returned in slot order, index i standing
    // for slot i + 1.
    RunFrames();
    return cells;
  }

  // An image without a sprite gives an empty path, so a check fails by comparison instead of
  // following a null reference.
  static std::string SpriteOf(const Ref<Image>& image) { return image->sprite ? image->sprite->Path() : ""; }
  static bool Shown(const Ref<Text>& text) { return text->Object().IsActiveInHierarchy(); }

  std::shared_ptr<SlotRole> _role = std::make_shared<SlotRole>();
};

TEST_F(BattleSkillCellsTest, SlotCellsShowTheRolesSlotsTheMainWeaponIconInSlotOneAndTheItemSkillCount) {
  _role->Put(1, 21, "Image/BattleSkill/Beam");
  _role->Put(3, 11, "Image/BattleSkill/FireBall");
  _role->Take(71);
  _role->Take(71);
  _role->Take(81);
  const auto cells = SlotCells();
  BattleWeaponSkillSimple::RefreshWeaponUI(cells);

  EXPECT_TRUE(cells[0]->Object().IsActiveSelf());
  // Slot one shows the fixed main weapon icon, not the Beam icon that its weapon was given.
  EXPECT_EQ(SpriteOf(cells[0]->Icon), BattleWeaponSkillSimple::kMainWeaponIcon);
  EXPECT_EQ(SpriteOf(cells[0]->BgFrame), "Image/Common/Skill_Frame_1") << "quality 0 keeps the template's frame";
  // The count is the weapon itself plus the item skills taken of its group: weapon 21 and skill 81
  // make 2, while weapon 11 and skill 71 taken twice make the 3 checked below.
  EXPECT_EQ(cells[0]->Num->GetText(), "2");
  EXPECT_FALSE(cells[1]->Object().IsActiveSelf());
  EXPECT_EQ(SpriteOf(cells[2]->Icon), "Image/BattleSkill/FireBall");
  EXPECT_EQ(SpriteOf(cells[2]->BgFrame), "Image/Common/Skill_Frame_3");
  EXPECT_TRUE(Shown(cells[2]->Num));
  EXPECT_EQ(cells[2]->Num->GetText(), "3");
  EXPECT_FALSE(cells[2]->CdBar->Object().IsActiveSelf()) << "no cooldown before the first shot";
  // An empty slot hides its cell, but the cell still learns its position.
  for (int i : {3, 4}) {
    EXPECT_FALSE(cells[i]->Object().IsActiveSelf());
    EXPECT_EQ(cells[i]->UILogic<BattleWeaponSkillSimple>()->Pos, i + 1);
  }
}

TEST_F(BattleSkillCellsTest, ATakenSkillCountsOnlyOnItsGroupsCellAndAWeaponAddingOneRecounts) {
  _role->Put(2, 11, "Image/BattleSkill/FireBall");
  const auto cells = SlotCells();
  BattleWeaponSkillSimple::RefreshWeaponUI(cells);
  const Ref<BattleWeaponSkillSimple> cell = cells[1]->UILogic<BattleWeaponSkillSimple>();
  EXPECT_FALSE(Shown(cells[1]->Num)) << "one copy shows no count";

  struct Step {
    int skill;
    // False keeps the skill out of the role's list, so that the cell hears of it from the event
    // alone.
    bool takenByRole;
    int shown;
  };
  // 81 is of another group; 73 adds a weapon, so the cell recounts the role's item skills rather than adding one.
  const std::vector<Step> steps = {{71, true, 2}, {81, true, 2}, {72, true, 3}, {91, false, 3}, {73, false, 3}};
  // The cell starts at 1 for weapon 11. Skill 71 makes it 2, 81 belongs to group 8 and changes
  // nothing, 72 makes it 3, and 91 is again of group 8. Skill 73 is of group 7 and would give 4 if
  // simply added, but the recount finds the weapon, 71 and 72, which is 3.
  for (const Step& step : steps) {
    // The role takes the skill before the event goes out, because a recount reads the role's list.
    if (step.takenByRole) {
      _role->Take(step.skill);
    }
    EventCenter::Instance().Emit<cfg::BattleSkillNew>(EventId::SelectSkillFinish,
                                                      Tables().TbBattleSkillNew[step.skill]);
    EXPECT_EQ(cell->Num, step.shown) << "after skill " << step.skill;
  }
  EXPECT_EQ(cells[1]->Num->GetText(), "3");
}

TEST_F(BattleSkillCellsTest, TheCooldownBarEmptiesOverTheWeaponsCooldownStopsInThePauseAndRunsFasterWithTheSpeed) {
  _role->Put(2, 11, "Image/BattleSkill/FireBall");
  const auto cells = SlotCells();
  BattleWeaponSkillSimple::RefreshWeaponUI(cells);
  const Ref<Image> bar = cells[1]->CdBar;

  EventCenter::Instance().Emit<WeaponAttribute>(EventId::FireFirstTime, WeaponAttribute(21));
  EXPECT_FALSE(bar->Object().IsActiveSelf()) << "another weapon's shot";
  EventCenter::Instance().Emit<WeaponAttribute>(EventId::FireFirstTime, WeaponAttribute(11));
  EXPECT_TRUE(bar->Object().IsActiveSelf());
  EXPECT_FLOAT_EQ(bar->fillAmount, 1);

  // Half of the 3 s cooldown: 1 - 1.5 / 3 = 0.5.
  RunSeconds(1.5f);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
  FightManager::Instance().PauseFight();
  RunSeconds(1);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f) << "frozen in the pause";
  FightManager::Instance().ResumeFight();
  Time::SetScale(1.5f);
  // The wait is not scaled but the cooldown is, so the bar loses 0.75 / 3 = 0.25 of its length.
  RunSeconds(0.5f);
  EXPECT_NEAR(bar->fillAmount, 0.25f, 0.02f) << "0.75 s of battle in 0.5 s";
  // At this scale 2 s are 3 s of battle, far more than the 0.75 s still left, so the bar must stop
  // at 0 and not run below it.
  RunSeconds(2);
  // The scale is global and would otherwise stay on for the tests that follow.
  Time::SetScale(1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
  EXPECT_TRUE(bar->Object().IsActiveSelf()) << "the bar stays, empty, until the next cycle";
}

TEST_F(BattleSkillCellsTest, TheChoiceCellShowsItsWeaponWithoutACooldownAndReportsItsTap) {
  const auto weapon = _role->Put(4, 11, "Image/BattleSkill/FireBall");
  _role->Take(72);
  const auto cell = Instantiate(LoadManager::Instance().Load<Template>("Prefab/UI/Item/BattleWeaponSkill"))
                        ->GetComponent<BattleWeaponSkillBase>();
  const Ref<BattleWeaponSkill> logic = cell->UILogic<BattleWeaponSkill>();
  // Position 4 comes from the weapon's slot, and the count of 2 from the weapon plus skill 72 of
  // its group.
  logic->Init(weapon);
  EXPECT_EQ(logic->Pos, 4);
  EXPECT_EQ(logic->Num, 2);
  EXPECT_EQ(SpriteOf(cell->BgFrame), "Image/Common/Skill_Frame_3");
  // Shows the same weapon one quality lower, so quality 3 gets frame 2.
  logic->InitPreLevel(weapon);
  EXPECT_EQ(SpriteOf(cell->BgFrame), "Image/Common/Skill_Frame_2");
  logic->SetCanMergeState(true);
  EXPECT_TRUE(cell->CanUpgradeImg->IsActiveSelf());
  logic->SetCanMergeState(false);
  EXPECT_FALSE(cell->CanUpgradeImg->IsActiveSelf());

  // The same cell can stand for something that is no weapon: an icon in a quality's frame, in no slot.
  logic->InitOtherSkillItem("Image/BattleSkill/Beam", 5);
  EXPECT_EQ(SpriteOf(cell->Icon), "Image/BattleSkill/Beam");
  EXPECT_EQ(SpriteOf(cell->BgFrame), "Image/Common/Skill_Frame_5");
  EXPECT_EQ(logic->Pos, -1);
  RunFrames();
  const GameObject& icon = cell->Icon->Object();
  const float halfWidth = icon.GetRect().WorldBounds().Width() / 2;
  // The point expected below lies half the icon's width to the left of its position. With an icon
  // of no width the two would coincide and the check would prove nothing.
  ASSERT_GT(halfWidth, 0);
  EXPECT_THAT(logic->GetCenterPosition(), IsAt(icon.Position().x - halfWidth, icon.Position().y));

  Ref<BattleWeaponSkill> tapped;
  EventCenter::Instance().On<Ref<BattleWeaponSkill>>(
      EventId::BattleWeaponSkillClick, {this, [&tapped](const Ref<BattleWeaponSkill>& c) { tapped = c; }});
  cell->OnClick();
  // Compares identity: the event must hand over the very logic object of the tapped cell.
  EXPECT_EQ(tapped.Get(), logic.Get());
}

TEST_F(BattleSkillCellsTest, AModuleBindsItsCaptionsAndDoesNothingMore) {
  const Ref<GameObject> module =
      Spawn(R"(<Object><BattleSkillModuleBase weaponTexts="Texts/*"/>)"
            R"(<Object name="Texts"><Label name="A" text="Gun"/><Label name="B" text="Saw"/></Object></Object>)");
  RunFrames();
  const Ref<BattleSkillModuleBase> view = module->GetComponent<BattleSkillModuleBase>();
  EXPECT_TRUE(view->UILogic<BattleSkillModuleLogic>());
  ASSERT_EQ(view->weaponTexts.size(), 2u);
  // Switching off and on runs the module's enabling again, which must leave the captions as the
  // template set them.
  module->SetActive(false);
  module->SetActive(true);
  RunFrames();
  EXPECT_EQ(view->weaponTexts[0]->GetText(), "Gun");
  EXPECT_EQ(view->weaponTexts[1]->GetText(), "Saw");
}

TEST_F(BattleSkillCellsTest, TheItemSkillListCountsEachSkillOnceInTheOrderFirstTaken) {
  // Skill 72 comes first and is mixed with the others, so that the order of first taking, 72 then
  // 71, differs from the order by id, and its three copies are not neighbours.
  for (int id : {72, 71, 72, 73, 72}) {
    _role->Take(id);
  }
  const Ref<GameObject> content = Spawn(R"(<Object name="Content"><Object name="Stale"/></Object>)");
  // Cells are handed over through the callback, which puts them under the content, so the order of
  // the children is the order in which they were delivered.
  BattleItemSkill::FillItemSkillContent(content,
                                        {kForever, [&content](Ref<GameObject> cell) { cell->SetParent(content); }});
  RunFrames();
  ASSERT_EQ(content->ChildCount(), 2u) << "the old child went, and the weapon skill 73 is no item skill";
  const auto first = content->Child(0)->GetComponent<BattleItemSkillBase>();
  const auto second = content->Child(1)->GetComponent<BattleItemSkillBase>();
  EXPECT_EQ(first->UILogic<BattleItemSkill>()->SkillId, 72);
  EXPECT_EQ(first->TextNum->Object().GetComponent<Text>()->GetText(), "x3");
  EXPECT_EQ(SpriteOf(first->Bg), "Image/Common/Skill_Frame_4");
  EXPECT_EQ(SpriteOf(first->Icon), "Image/BattleSkill/IceArrow");
  EXPECT_EQ(second->UILogic<BattleItemSkill>()->SkillId, 71);
  // A single copy leaves the text empty instead of showing x1.
  EXPECT_EQ(second->TextNum->Object().GetComponent<Text>()->GetText(), "");
}

}  // namespace
}  // namespace velmarsk
