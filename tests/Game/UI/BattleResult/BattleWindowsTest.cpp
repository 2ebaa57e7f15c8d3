/*
 * Checks the windows that lie over a running battle: attributes, pause, statistics and the
 * question before quitting. Most tests pause the fight, open a window through UIManager, read its
 * texts from the screen and then tap it closed. What they share is the rule for resuming: closing
 * a window lets the battle run on only if no other open or waiting window still holds it. Quitting
 * must leave no battle window open or queued, and must settle a result that has not been paid yet.
 * Two tests call the formatting and grouping functions directly, without a window.
 */
#include "Core/Sound/SoundManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Data/Rows/BattleSkills.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/BattleResult/BattleAttPop.h"
#include "Game/UI/BattleResult/BattleCountPop.h"
#include "Game/UI/BattleResult/BattlePausePop.h"
#include "Game/UI/BattleResult/BattleSettlement.h"
#include "Game/UI/BattleResult/BattleWindows.h"
#include "Game/UI/BattleResult/ItemAttDesc.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/BattleFixture.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using Code = FightConst::AttributeCode;

// Two item skills of the shipped table.
constexpr int kItemSkill = 7002;
constexpr int kOtherItemSkill = 7003;

/// The windows that stop a running battle of chapter 2, over its arena.
class BattleWindowsTest : public BattleFixture {
 protected:
  BattleWindowsTest() {
    StartOnce();
    UserModels::Load();
    EnterBattle(2);
  }

  static UIManager& Windows() { return UIManager::Instance(); }
  static std::string TextAt(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }
  static bool IsVisible(std::string_view path) { return !Screen::VisibleAt(path).empty(); }

  // Hands the arguments to the window and runs four frames, so that it is built before a test
  // looks for its parts. A window that has to wait behind another is opened through Windows()
  // instead.
  void Open(const UIDataInfo& window, Arguments para = {}) {
    Windows().OpenUI(window, std::move(para));
    RunFrames(4);
  }

  /// The texts of the attribute rows below `path`, in order.
  static std::vector<std::string> Rows(std::string_view path) {
    std::vector<std::string> rows;
    for (const Ref<GameObject>& row : Screen::Single(path)->Children()) {
      rows.push_back(Screen::TextOf(*row->Find("TxtAttName")) + " " + Screen::TextOf(*row->Find("TxtAttValue")));
    }
    return rows;
  }
};

TEST_F(BattleWindowsTest, AttributeValuesShowAsPlainNumbersOrAsTheWholeInPercent) {
  struct Case {
    Code code;
    float value;
    const char* shown;
  };
  // The code decides how a value is read. A movement bonus of 0.25 is added to the whole and shows
  // as 125%, critical damage of 1.5 already is the whole and shows as 150%, and a critical rate
  // counts in ten-thousandths, so 1500 is 15%. A vision bonus stands alone and may be negative.
  // Percentages are rounded and grouped by thousands: 12345.678 becomes 1,234,568%.
  const Case cases[] = {
      {Code::Attack, 120, "120"},
      {Code::Attack, 12.5f, "12.5"},
      {Code::MovementSpeedPercentage, 0.25f, "125%"},
      {Code::MagnetismPercentage, 0, "100%"},
      {Code::CriticalRate, 1500, "15%"},
      {Code::CriticalDamagePercentage, 1.5f, "150%"},
      {Code::VisionRangePercentage, 0, "0%"},
      {Code::VisionRangePercentage, -0.25f, "-25%"},
      {Code::CriticalDamagePercentage, 12.34f, "1,234%"},
      {Code::CriticalDamagePercentage, 12345.678f, "1,234,568%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemAttDesc::FormatValue(static_cast<int>(c.code), c.value), c.shown) << static_cast<int>(c.code);
  }
}

TEST_F(BattleWindowsTest, TheAttributeWindowListsTheConfiguredCodesAfreshAndLeavesTheBattlePaused) {
  const std::shared_ptr<RoleAttr> attr = Fight().GetMainRole()->GetRoleAttr();
  // The raw value counts in ten-thousandths: 2500 is a bonus of 0.25, which the fourth row below
  // shows as 125%.
  AddAttribute(attr->AttributeDataMap, Code::MovementSpeedPercentage, 2500);
  Fight().PauseFight();
  Open(UIDataInfo::BattleAttPop);
  RunSeconds(0.5f);
  const std::vector<std::string> rows = Rows("BattleAttPop/Panel/Attributes/AttContent");
  ASSERT_EQ(rows.size(), 11u) << "one for each code of constant 538";
  EXPECT_EQ(rows[0], fmt::format("Attack {}", attr->GetCharacterByAttribute(Code::Attack)));
  EXPECT_EQ(rows[3], "Move speed bonus 125%");
  EXPECT_TRUE(IsVisible("BattleAttPop/Panel/Skills/SkillEmpty")) << "the role has taken no item skill";

  // Two item skills, one of them twice, give two cells and no stand-in.
  const std::shared_ptr<IRole> role = Fight().GetMainRole();
  for (const int skill : {kItemSkill, kItemSkill, kOtherItemSkill}) {
    role->AddBattleSkill(Tables().TbBattleSkillNew[skill]);
  }
  // The window is opened afresh, so that it lists the skills taken since it was first shown.
  Windows().CloseUI(UIDataInfo::BattleAttPop);
  Open(UIDataInfo::BattleAttPop);
  RunSeconds(0.5f);
  EXPECT_EQ(Screen::Single("BattleAttPop/Panel/Skills/SkillContent")->ChildCount(), 2);
  EXPECT_FALSE(IsVisible("BattleAttPop/Panel/Skills/SkillEmpty"));
  TakeScreenshot().SavePng("battle-attributes.png");

  // Fills a list that is already full. If the old rows were kept, there would be 22 instead of 11.
  ItemAttDesc::FillAttContent(Screen::Single("BattleAttPop/Panel/Attributes/AttContent"));
  EXPECT_EQ(Rows("BattleAttPop/Panel/Attributes/AttContent").size(), 11u) << "the rows are made anew";
  Tap("BattleAttPop/Panel/Close");
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::BattleAttPop));
  EXPECT_TRUE(Fight().IsPause) << "the skill choice below holds the battle";
}

TEST_F(BattleWindowsTest, ThePauseWindowShowsItsCountsSwitchesTheSoundAndResumesOnlyWhenNothingElseHolds) {
  Fight().PauseFight();
  // The last three arguments are the kills, the gold and the skill points, in that order, as the
  // texts below show.
  Open(UIDataInfo::BattlePausePop, {1, 37, 260, 4});
  RunSeconds(0.5f);
  EXPECT_EQ(TextAt("Counts/Kills/_killNumText"), "37");
  EXPECT_EQ(TextAt("Counts/Gold/_goldNumText"), "260");
  EXPECT_EQ(TextAt("Counts/SkillPoints/_skillCurrencyNumText"), "4");
  EXPECT_TRUE(IsVisible("Weapons/Slot1")) << "the role's first weapon";
  EXPECT_EQ(Screen::Single("BattlePausePop/Panel/Attributes/AttContent")->ChildCount(), 11);
  TakeScreenshot().SavePng("battle-pause.png");

  SoundManager& sound = SoundManager::Instance();
  // Both settings are read first, so the test holds whichever way the sound was set before it.
  const bool music = sound.MuteMusic();
  const bool effect = sound.MuteEffect();
  Tap("BattlePausePop/Panel/_soundBtn");
  EXPECT_EQ(sound.MuteMusic(), !music);
  EXPECT_EQ(sound.MuteEffect(), !effect);

  const auto& view = *Scene::Instance().FindComponent<BattlePausePopBase>();
  EXPECT_EQ(view.CurrentDownSlot(), 3);

  Windows().OpenUI(UIDataInfo::BattleRevive);  // Waits, with the level of the pause window, and holds the battle.
  Tap("BattlePausePop/Panel/_continueBtn");
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::BattlePausePop));
  EXPECT_TRUE(Fight().IsPause);
  // Also drops the waiting revive window, which was the one thing that held the battle. The fight
  // is still paused from the start of the test, so the next tap on continue shows the resume.
  BattleWindows::CloseAll();
  Open(UIDataInfo::BattlePausePop, {0, 0, 0, 0});
  Tap("BattlePausePop/Panel/_continueBtn");
  EXPECT_FALSE(Fight().IsPause);
}

TEST_F(BattleWindowsTest, QuittingAsksFirstAndThenLeavesNoBattleWindowBehind) {
  Fight().PauseFight();
  Open(UIDataInfo::BattlePausePop, {0, 0, 0, 0});
  Tap("BattlePausePop/Panel/_homeBtn");
  RunSeconds(0.5f);
  TakeScreenshot().SavePng("battle-quit.png");
  Tap("CommonTipsPop/Panel/Confirm");  // Stays.
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::BattlePausePop));
  EXPECT_TRUE(Fight().IsPause);

  Windows().OpenUI(UIDataInfo::BattleRevive);  // A request that waits behind the pause window.
  Tap("BattlePausePop/Panel/_homeBtn");
  RunSeconds(0.3f);
  Tap("CommonTipsPop/Panel/Cancel");  // Leaves.
  RunFrames(5);
  for (const UIDataInfo* window : BattleWindows::All()) {
    EXPECT_FALSE(Windows().IsOpen(*window)) << window->Name;
    EXPECT_FALSE(Windows().IsQueued(*window)) << window->Name;
  }
}

TEST_F(BattleWindowsTest, TheStatisticsShowOneRowForEachWeaponGroupWithItsShare) {
  // Builds a bare skill row with just the id and the weapon group, the two fields that the cases
  // vary.
  const auto skill = [](int id, int group) {
    cfg::BattleSkillNew row;
    row.Id = id;
    row.WeaponGroup = group;
    return row;
  };
  // Groups 121 and 122 belong to one gun, and 131 is another weapon. gunAgain repeats group 121,
  // so it must neither add a row nor count its damage twice.
  const cfg::BattleSkillNew gun = skill(1, 121), gunBack = skill(2, 122), gunAgain = skill(3, 121), saw = skill(4, 131);
  const std::vector<const cfg::BattleSkillNew*> skills = {&gun, &gunBack, &gunAgain, &saw};
  using Banner = BattleCountPop::Banner;
  const auto rows = [&](OrderedMap<int, int> damage) {
    std::vector<std::tuple<int, int, float>> shown;
    for (const Banner& banner : BattleCountPop::Banners(skills, std::move(damage))) {
      shown.emplace_back(banner.skillId, banner.damage, banner.share);
    }
    return shown;
  };
  using Row = std::tuple<int, int, float>;
  OrderedMap<int, int> both;
  both[121] = 300;
  both[122] = 100;
  // The gun's row takes the id of its first skill and adds both groups, 300 + 100 = 400, which is
  // all the damage there is. The saw did none but keeps its row.
  EXPECT_EQ(rows(both), (std::vector<Row>{{1, 400, 1.0f}, {4, 0, 0.0f}})) << "the gun's two groups are one row";
  // Without damage the total is 0, and the shares must come out as 0 and not as the result of a
  // division by it.
  EXPECT_EQ(rows({}), (std::vector<Row>{{1, 0, 0.0f}, {4, 0, 0.0f}}));
  OrderedMap<int, int> split;
  split[131] = 300;
  split[121] = 100;
  // The damage map names the saw first, yet the gun stays on top: rows follow the order of the
  // skills. The shares are 100 and 300 of 400.
  EXPECT_EQ(rows(split), (std::vector<Row>{{1, 100, 0.25f}, {4, 300, 0.75f}}));
}

TEST_F(BattleWindowsTest, TheStatisticsResumeOnlyABattleThatNothingElseHolds) {
  // The damage is booked under the weapon group of the role's first skill, so that the list has a
  // real weapon to show.
  Fight().AddMainRoleWeaponDamage(Fight().GetMainRole()->GetSkills().front()->WeaponGroup, 1234);
  Fight().PauseFight();
  Open(UIDataInfo::BattleCountPop);
  RunSeconds(0.5f);
  EXPECT_EQ(Screen::Single("BattleCountPop/Panel/List/Viewport/Content")->ChildCount(), 1);
  TakeScreenshot().SavePng("battle-statistics.png");
  Tap("BattleCountPop/Panel/Close");
  EXPECT_FALSE(Fight().IsPause);

  // The second round opens the same window above a result. Closing it uncovers the result, so the
  // fight must stay paused.
  Fight().PauseFight();
  Open(UIDataInfo::BattleCleared, {true});
  Open(UIDataInfo::BattleCountPop);
  Tap("BattleCountPop/Panel/Close");
  EXPECT_TRUE(Fight().IsPause) << "the result holds the battle";
}

TEST_F(BattleWindowsTest, QuittingFromAboveTheResultPaysItsWayHomeOnce) {
  UserManager& user = UserManager::Instance();
  Fight().FightParam.TableId = 2;
  // The chapter reached is the one being fought, so the win leaves a won chapter and a pop for the
  // way home.
  user.SetChapter(2);
  Fight().PauseFight();
  Open(UIDataInfo::BattleCleared, {true});
  Open(UIDataInfo::BattleCountPop);
  Tap("BattleCountPop/Panel/Quit");
  RunSeconds(0.3f);
  Tap("CommonTipsPop/Panel/Cancel");
  RunFrames(5);
  EXPECT_EQ(LocalStorage::GetStorage<int>(LocalStorageId::WinChapter, kPerUser), 2);
  // Quitting has settled the result by itself, with no tap on its confirm button, and nothing is
  // left to be paid a second time.
  EXPECT_FALSE(BattleSettlement::Instance().HasPending());
  EXPECT_EQ(LocalStorage::GetStorage<int>(LocalStorageId::LEVEL, kPerUser), 2) << "the win's 200 experience";
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::BattleCleared));
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::ChapterOpenPop));
}

}  // namespace
}  // namespace velmarsk
