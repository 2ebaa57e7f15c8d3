/*
 * Plays the battle's skill chest window from opening through reveal and list to closing, and
 * checks its gold, its timing and its hold on the battle's pause. The fixture enters a battle on
 * the first OpenChest and records each gold update, so a double payment would show as a second
 * entry. The number of places is drawn by the window, so the tests read it from SkillNum and scale
 * their waits by it. Taps on the screen and direct calls of the handlers are both used.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Data/Rows/BattleSkills.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/BattleChest/BattleChestSkillPop.h"
#include "Support/BattleFixture.h"
#include "Support/StandInActors.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// A running battle with a role, in which the chest's gold is counted as the battle hears of it.
class BattleChestSkillPopTest : public BattleFixture {
 protected:
  /// Cover the tables before.
  void Begin() {
    EnterBattle(1);
    // A role is added only when the battle has none, since the chest reveals and pays nothing
    // without one.
    if (!Fight().GetMainRole()) {
      auto role = std::make_shared<StillRole>();
      role->SetGameObject(Spawn(R"(<Object name="Role"/>)"));
      Fight().SetMainRole(role);
    }
    EventCenter::Instance().On<int>(EventId::GoldCoinUpdate, {this, [this](int gold) { golds.push_back(gold); }});
  }

  // The battle starts here and not in the constructor, so a test can still replace tables before
  // its first call. Later calls find the role and skip Begin, which keeps the gold listener from
  // being added twice. Returns null when the window did not open.
  Ref<BattleChestSkillPop> OpenChest() {
    if (!Fight().GetMainRole()) {
      Begin();
    }
    UIManager::Instance().OpenUI(UIDataInfo::BattleChestSkillPop);
    RunSeconds(0.5f);
    const auto view = Scene::Instance().FindComponent<BattleChestSkillPopBase>();
    return view ? view->UILogic<BattleChestSkillPop>() : nullptr;
  }

  static std::vector<Ref<RewardItem>> Rows(BattleChestSkillPop& chest) {
    return chest.View().Content->GetComponentsInChildren<RewardItem>();
  }

  std::vector<int> golds;
};

TEST_F(BattleChestSkillPopTest, OpeningPaysTheGoldOnceThenRevealsThePlacesAndListsOneRowEach) {
  const Ref<BattleChestSkillPop> chest = OpenChest();
  ASSERT_TRUE(chest);
  EXPECT_TRUE(Fight().IsPause);
  const int count = chest->SkillNum();
  // Kept as a copy for the last check, which runs after the window has closed.
  const int coin = chest->Coin();
  ASSERT_GE(count, 1);
  ASSERT_LE(count, 5);
  EXPECT_GT(chest->Coin(), 0) << "every place holds gold";
  TakeScreenshot().SavePng("battle-chest-closed.png");

  Tap("BattleChestSkillPop/TapArea");
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::BattleChestSkillPop))
      << "a tap beside a closed chest is ignored";
  EXPECT_THAT(golds, IsEmpty());

  Tap("BattleChestSkillPop/BtnOpen");
  // The whole sum is paid in one update at the tap, before any place is revealed.
  EXPECT_THAT(golds, ElementsAre(chest->Coin()));
  EXPECT_TRUE(Screen::IsVisible(*chest->View().BtnSkip));
  RunSeconds(1.5f);
  TakeScreenshot().SavePng("battle-chest-reveal.png");
  RunSeconds(6 + count * 1.5f);
  EXPECT_TRUE(chest->IsPlayEnd());
  EXPECT_FALSE(chest->View().BtnSkip->IsActiveInHierarchy());
  EXPECT_TRUE(chest->View().BtnChestPopClose->interactable);
  EXPECT_TRUE(chest->View().TextDescObj->IsActiveInHierarchy());
  const std::vector<Ref<RewardItem>> rows = Rows(*chest);
  ASSERT_EQ(std::ssize(rows), count);
  int listed = 0;
  for (const Ref<RewardItem>& row : rows) {
    const std::string desc = Screen::TextOf(row->Desc->Object());
    // A row's text starts with its gold, up to the first space.
    listed += GameTool::ParseInt(desc.substr(0, desc.find(' ')));
  }
  EXPECT_EQ(listed, chest->Coin()) << "the rows add up to what was paid";
  TakeScreenshot().SavePng("battle-chest-list.png");

  Tap("BattleChestSkillPop/BattleChestPop/BtnChestPopClose");
  RunFrames(2);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::BattleChestSkillPop));
  EXPECT_FALSE(Fight().IsPause);
  EXPECT_THAT(golds, ElementsAre(coin)) << "nothing is paid twice";
}

TEST_F(BattleChestSkillPopTest, ASkipJumpsEveryPlaceToItsEndAndTheListStillFinishesButALateOneIsIgnored) {
  const Ref<BattleChestSkillPop> chest = OpenChest();
  ASSERT_TRUE(chest);
  Tap("BattleChestSkillPop/BtnOpen");
  Tap("BattleChestSkillPop/BtnSkip");
  for (int i = 0; i < chest->SkillNum(); ++i) {
    EXPECT_TRUE(chest->View().RewardSlots[i]->Object().IsActiveInHierarchy()) << "place " << i;
  }
  EXPECT_TRUE(chest->View().BattleChestPop->IsActiveInHierarchy());
  EXPECT_EQ(Rows(*chest).size(), 1u) << "the rows still come one at a time";
  Tap("BattleChestSkillPop/TapArea");
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::BattleChestSkillPop)) << "a second tap before the end is a skip";
  // The rows follow at no more than a second each, so five places need at most 5.5 seconds here.
  RunSeconds(static_cast<float>(chest->SkillNum()) + 0.5f);
  EXPECT_EQ(std::ssize(Rows(*chest)), chest->SkillNum());
  EXPECT_TRUE(chest->IsPlayEnd());

  // Without a skip: a tap once the rows have begun must not stop them.
  UIManager::Instance().CloseAllUI();
  RunFrames(2);
  const Ref<BattleChestSkillPop> again = OpenChest();
  ASSERT_TRUE(again);
  again->OnOpenClick();
  // Waits frame by frame for the moment the list appears, because the length of the reveal depends
  // on the drawn count. The limit of 1000 frames keeps a reveal that never ends from hanging the
  // test; the asserts that follow would then fail.
  for (int frame = 0; frame < 1000 && !again->View().BattleChestPop->IsActiveInHierarchy(); ++frame) {
    RunFrames();
  }
  ASSERT_FALSE(again->IsPlayEnd());
  again->OnSkipClick();
  again->OnBackTapCallback();
  RunSeconds(static_cast<float>(again->SkillNum()) + 0.5f);
  EXPECT_TRUE(again->IsPlayEnd());
  EXPECT_TRUE(again->View().BtnChestPopClose->interactable);
  EXPECT_EQ(std::ssize(Rows(*again)), again->SkillNum());
}

TEST_F(BattleChestSkillPopTest, ClosingHandsThePauseOnToAWindowThatWaitsAndKeepsADeadRolesBattleStill) {
  const Ref<BattleChestSkillPop> chest = OpenChest();
  ASSERT_TRUE(chest);
  chest->OnOpenClick();
  chest->OnSkipClick();
  RunSeconds(6);
  ASSERT_TRUE(chest->IsPlayEnd());
  // The slot machine is opened while the chest still shows, so it has to wait. The listener is
  // added after that, so it hears just what closing the chest broadcasts. Releasing the pause and
  // taking it again would leave entries even though IsPause ends up true.
  UIManager::Instance().OpenUI(UIDataInfo::SlotMachine, {1});
  RunFrames();
  std::vector<bool> broadcasts;
  EventCenter::Instance().On<bool>(EventId::PAUSE_BEHAVIOUR_EVENT,
                                   {this, [&](bool isPaused) { broadcasts.push_back(isPaused); }});
  chest->OnBackTapCallback();
  RunFrames(3);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::BattleChestSkillPop));
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::SlotMachine));
  EXPECT_TRUE(Fight().IsPause) << "the slot machine that waited holds the battle";
  EXPECT_THAT(broadcasts, IsEmpty()) << "not even for a frame does it run";
  UIManager::Instance().CloseAllUI();
  RunFrames();

  const Ref<BattleChestSkillPop> late = OpenChest();
  ASSERT_TRUE(late);
  late->OnOpenClick();
  late->OnSkipClick();
  RunSeconds(6);
  // Set once the chest has finished, so that closing is the one step that meets a dead role. The
  // window must still close, but without letting the battle go on.
  Fight().IsDied = true;
  late->OnBackTapCallback();
  RunFrames();
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::BattleChestSkillPop));
  EXPECT_TRUE(Fight().IsPause) << "a dead role's battle waits for the revive or the result";
}

TEST_F(BattleChestSkillPopTest, AChestOfMorePlacesThanTheWindowHasIsClampedAndASkillShowsItsFirstAttribute) {
  // Must come before OpenChest, which enters the battle. The row asks for more places than the
  // window's five, and the count has to be cut to 5 for the places and the rows alike.
  AddTable("tbbattlelevelelement", "Id\tIcon\tTrigger\tParam\n401\tDrop_SkillChest\t4\t9|1\n");
  const Ref<BattleChestSkillPop> chest = OpenChest();
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->SkillNum(), 5);
  chest->OnOpenClick();
  RunSeconds(3.6f);
  TakeScreenshot().SavePng("battle-chest-five.png");
  RunSeconds(6);
  EXPECT_EQ(Rows(*chest).size(), 5u);
  TakeScreenshot().SavePng("battle-chest-five-list.png");
  UIManager::Instance().CloseAllUI();

  cfg::BattleSkillNew skill;
  skill.Attributes = "";
  EXPECT_EQ(BattleChestSkillPop::SkillCountText(skill), "");
  skill.Attributes = "2002|1500";
  const std::string one = BattleChestSkillPop::SkillCountText(skill);
  EXPECT_EQ(one, UITools::GetBuffNum(2002, 1500, BuffTable::BattleAttribute));
  // Commas part the entries, and a bar parts an attribute's id from its value. Just 2002|1500 is
  // used, so the text equals the one for that entry alone.
  skill.Attributes = "2002|1500,1001|300";
  EXPECT_EQ(BattleChestSkillPop::SkillCountText(skill), one) << "several entries show the first";
}

// OpenChest would enter a battle, so this test starts the framework, adds the gold listener and
// opens the window itself.
TEST_F(BattleChestSkillPopTest, FromTheLobbyWithoutARoleItDrawsItsCountButRevealsAndPaysNothing) {
  StartFramework();
  EventCenter::Instance().On<int>(EventId::GoldCoinUpdate, {this, [this](int gold) { golds.push_back(gold); }});
  UIManager::Instance().OpenUI(UIDataInfo::BattleChestSkillPop, {0});
  RunSeconds(0.5f);
  const Ref<BattleChestSkillPop> chest =
      Scene::Instance().FindComponent<BattleChestSkillPopBase>()->UILogic<BattleChestSkillPop>();
  EXPECT_GE(chest->SkillNum(), 1);
  EXPECT_FALSE(Fight().IsPause) << "there is no battle to hold";
  chest->OnOpenClick();
  RunSeconds(4);
  for (const Ref<SkillChestSlot>& slot : chest->View().RewardSlots) {
    EXPECT_FALSE(slot->Object().IsActiveInHierarchy());
  }
  // With nothing to reveal the play must still count as ended; otherwise the back tap below would
  // not close the window and the player would be stuck in it.
  EXPECT_TRUE(chest->IsPlayEnd());
  EXPECT_THAT(Rows(*chest), IsEmpty());
  EXPECT_THAT(golds, IsEmpty());
  chest->OnBackTapCallback();
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::BattleChestSkillPop));
  EXPECT_FALSE(Fight().IsPause) << "the next battle starts unpaused";
}

}  // namespace
}  // namespace velmarsk
