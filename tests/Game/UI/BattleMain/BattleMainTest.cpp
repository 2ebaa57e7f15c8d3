/*
 * Checks how the battle screen answers events, input and calls on the fight: title, experience
 * bar, counters, warnings, boss bar, flashes, weapon reach, touch stick and game speed. The
 * fixture enters a battle in its constructor, so a test starts with the screen already up. What
 * happens in the battle is sent through EventCenter, the fight or the role's attributes, and the
 * outcome is read from the widgets behind View. Counters and bars are read right after the event,
 * while flashes, fades, the clock and ads need simulated time to pass first.
 */
#include <memory>
#include <string>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Util/Arguments.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/BattleUISystem.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Joystick/VirtualInputManager.h"
#include "Game/UI/BattleMain/BattleMain.h"
#include "Game/UI/BattleMain/BattleMainTouchBase.h"
#include "Game/UI/BattleMain/BattleWeaponSkillSimpleBase.h"
#include "Game/UI/BattleMain/CommonGameSpeed.h"
#include "Game/UI/Widgets/ButtonFunPlus.h"
#include "Support/BattleFixture.h"
#include "Support/StandInActors.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// The battle of chapter 1 with its screen, on levels that need 20, 50 and 120 experience in all. Its one long wave
/// brings no enemy, so that only what a test sends reaches the screen.
class BattleMainTest : public BattleFixture {
 protected:
  // Tables and fight parameters come first, because EnterBattle starts the battle from them.
  BattleMainTest() {
    AddTable("tbbattlelevelup", "BattleId\tNeedExp\n1\t20\n2\t50\n3\t120\n4\t200");
    AddTable("tbbattlelevelmain", "Id\tType\tMapRes\tMonster\n1\t1\tZombieArena\t1011|10000|10000");
    AddTable("tbbattlecreateround", "Id\tTime\tMonster\n1011\t9999\t9000|1|1001|10000|10000");
    Fight().FightParam.Diff = FightParam::kNormal;
    Fight().FightParam.TableId = 1;
    EnterBattle(1);
  }

  // Looked up through the fight at each call, so after another EnterBattle both give the new
  // screen.
  static Ref<BattleMain> Hud() { return Fight().BattleUI()->MainUI(); }
  static BattleMainBase& View() { return Hud()->View(); }

  /// A role at `x` with its own attributes, which the screen reads its level and experience from.
  std::shared_ptr<StillRole> GiveRole(float x = 0) {
    auto role = std::make_shared<StillRole>();
    role->SetGameObject(Spawn(R"(<Object name="Role"/>)"));
    role->GetGameObject()->SetPosition(Vec3(x, 0, 0));
    role->Attribute = std::make_shared<RoleAttr>();
    Fight().SetMainRole(role);
    return role;
  }

  // Measured from the right edge of the screen: 0 means that the shade reaches the edge, and a
  // negative value is the number of pixels by which it stops short.
  static float RightOffset() { return View().rangeIndicator->GetRect().OffsetMax().x; }

  /// Through the pointer and the hit test.
  /// Asks for the faster speed, agrees to the ad and watches it to its end, but for the last tap.
  static Ref<CommonGameSpeed> AskForTheFasterSpeed(BattleMainTest& test) {
    const Ref<CommonGameSpeed> speed =
        View().buttonSpeedUp->GetComponent<CommonGameSpeedBase>()->UILogic<CommonGameSpeed>();
    // The faster speed is locked, so this opens the question about the ad instead of changing the
    // speed. The answer is given by calling the callback, which is why the popup is closed by
    // hand. The test must have instantiated the services before, and must tap Ad/Continue
    // afterwards to get the reward.
    speed->OnSpeed(CommonGameSpeed::kFast);
    test.RunFrames(3);
    EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop));
    speed->ConfirmCallback();
    UIManager::Instance().CloseUI(UIDataInfo::CommonTipsPop);
    test.RunSeconds(3.2f);
    return speed;
  }
};

TEST_F(BattleMainTest, TheScreenLoadsOnTheScreenCanvasWithItsCountsAtZeroAndTheChaptersTitle) {
  ASSERT_TRUE(Hud());
  EXPECT_EQ(View().Object().Parent(), Fight().BattleUICanvas->Child(0));
  EXPECT_EQ(View().textTitleName->TextBase()->GetText(), "Last Stop Station");
  for (const Ref<Text>& count : {View().goldNumberText, View().killNumberText, View().skillGoldText}) {
    EXPECT_EQ(count->GetText(), "0");
  }
  EXPECT_EQ(View().timeText->GetText(), "00:00");
  EXPECT_FALSE(View().debugBtn->IsActiveSelf());
  EXPECT_FALSE(View().buttonMagnetic->IsActiveSelf());
  EXPECT_TRUE(View().buttonSpeedUp->IsActiveSelf());
  EXPECT_FALSE(View().rangeIndicator->IsActiveSelf());
  EXPECT_EQ(View().joystick->mode, Joystick::Mode::Floating);
}

TEST_F(BattleMainTest, AChallengeWithoutAChapterRowShowsNoTitleAndTheHardModeShowsItsOwn) {
  struct Case {
    int diff;
    int tableId;
    std::string title;
  };
  const std::vector<Case> cases = {{FightParam::kHard, 1, "Last Stop Station (Hard)"}, {FightParam::kNormal, 0, ""}};
  for (const Case& c : cases) {
    Fight().FightParam.Diff = c.diff;
    Fight().FightParam.TableId = c.tableId;
    // The parameters are set before the battle is entered, so each case enters again.
    EnterBattle(1);
    EXPECT_EQ(View().textTitleName->TextBase()->GetText(), c.title) << c.diff << " " << c.tableId;
  }
}

TEST_F(BattleMainTest, TheExperienceBarShowsThePartOfTheCurrentLevelAndNeverMoreThanFull) {
  const auto role = GiveRole();
  const std::shared_ptr<RoleAttr> attr = role->GetRoleAttr();
  struct Case {
    int level;
    int need;
    int gain;
    float fill;
  };
  // Level 1 has no row below it: raw numbers. Level 3 starts at level 2's 50.
  const std::vector<Case> cases = {{1, 20, 5, 0.25f}, {3, 120, 85, 0.5f}, {3, 120, 300, 1}};
  // The fill is the gain since the level began over what the level needs: 5 / 20 = 0.25 on level
  // 1, and (85 - 50) / (120 - 50) = 35 / 70 = 0.5 on level 3. A gain of 300 would give 250 / 70,
  // which is held at 1.
  for (const Case& c : cases) {
    attr->SetLevelNow(c.level);
    attr->SetExpNeed(c.need);
    // The gain goes last, so that the bar is read with the level and need of the same case. No
    // frame runs in between: the bar follows the setters at once.
    attr->SetExpGain(c.gain);
    EXPECT_FLOAT_EQ(View().expBar->fillAmount, c.fill) << "level " << c.level << ", " << c.gain << " of " << c.need;
    EXPECT_EQ(View().levelText->GetText(), std::to_string(c.level));
  }
}

TEST_F(BattleMainTest, GoldAddsUpTheGainsWhileKillsAndTimeShowTheirTotals) {
  std::vector<std::string> shown;
  // The event carries a gain, which the screen adds to its own sum: 5, then 5 + 5, then 10 + 10.
  for (int gain : {5, 5, 10}) {
    EventCenter::Instance().Emit<int>(EventId::GoldCoinUpdate, gain);
    shown.push_back(View().goldNumberText->GetText());
  }
  EXPECT_THAT(shown, ElementsAre("5", "10", "20"));
  // The kill event carries the total, so 37 is shown as it comes.
  EventCenter::Instance().Emit<int>(EventId::KillNumberUpdate, 37);
  EXPECT_EQ(View().killNumberText->GetText(), "37");

  struct Case {
    int seconds;
    std::string text;
  };
  // Paused, the battle counts no seconds of its own, but the screen still reads the clock every second.
  Fight().PauseFight();
  int elapsed = Fight().GetUseTime();
  // The count of elapsed seconds carries over, so the second case adds just the remaining 5875.
  // 125 s is 2 min 5 s, and 6000 s shows that the minutes grow to three digits instead of turning
  // into hours.
  for (const Case& c : std::vector<Case>{{125, "02:05"}, {6000, "100:00"}}) {
    for (; elapsed < c.seconds; ++elapsed) {
      Fight().IncrTime();
    }
    // A little more than a second, so that the screen's next reading of the clock falls within the
    // wait.
    RunSeconds(1.05f);
    EXPECT_EQ(View().timeText->GetText(), c.text);
  }
}

TEST_F(BattleMainTest, AWarningShowsItsTextAndFadesAwayAndABossSwapsTheBars) {
  // Neither empty nor full, so that any change made by the tide would show.
  View().bossHp->fillAmount = 0.3f;
  // The value tells the kinds of warning apart: 0 announces a monster tide, and 101 further down a
  // boss, whose name is looked up by that number.
  EventCenter::Instance().Emit<int>(EventId::BATTLE_EVENT_COMING, 0);
  EXPECT_TRUE(View().warnTip->IsActiveSelf());
  EXPECT_TRUE(View().monsterTideWarnText->IsActiveSelf());
  EXPECT_FALSE(View().bossWarnText->IsActiveSelf());
  EXPECT_FLOAT_EQ(View().bossHp->fillAmount, 0.3f) << "a tide leaves the boss bar alone";
  // Waits out the whole animation clip and then the fade that hides the tip.
  RunSeconds(View().warnTipAnimator->ClipLength() + 2.2f);
  EXPECT_FALSE(View().warnTip->IsActiveSelf());
  // The fade has to put the alpha back to 1, or the next warning would come up invisible.
  EXPECT_FLOAT_EQ(View().canvasGroup->alpha, 1);

  EventCenter::Instance().Emit<int>(EventId::BATTLE_EVENT_COMING, 101);
  EXPECT_TRUE(View().bossWarnText->IsActiveSelf());
  EXPECT_FALSE(View().monsterTideWarnText->IsActiveSelf());
  EXPECT_FLOAT_EQ(View().bossHp->fillAmount, 1);
  EXPECT_EQ(View().bossName->Key, "battle_monster_name_101");

  // The name follows the group that really starts, so 102 replaces the 101 of the warning.
  EventCenter::Instance().Emit<std::vector<int>>(EventId::BATTLE_BOSS_START, {102});
  EXPECT_FALSE(View().timeText->Object().IsActiveSelf());
  EXPECT_FALSE(View().normalBar->IsActiveSelf());
  EXPECT_TRUE(View().bossBar->IsActiveSelf());
  EXPECT_EQ(View().bossName->Key, "battle_monster_name_102");
  EventCenter::Instance().Emit<float>(EventId::BOSS_HP_UPDATE, 0.4f);
  EXPECT_FLOAT_EQ(View().bossHp->fillAmount, 0.4f);
  EventCenter::Instance().Emit(EventId::BATTLE_BOSS_EXIT);
  EXPECT_TRUE(View().timeText->Object().IsActiveSelf());
  EXPECT_TRUE(View().normalBar->IsActiveSelf());
  EXPECT_FALSE(View().bossBar->IsActiveSelf());
  EXPECT_FALSE(View().bossName->Object().IsActiveSelf());

  EventCenter::Instance().Emit<std::vector<int>>(EventId::BATTLE_BOSS_START, {424242});
  EXPECT_TRUE(View().bossBar->IsActiveSelf()) << "a group without a row still swaps the bars";
  // The name must be emptied, not left at that of group 102 from before.
  EXPECT_EQ(View().bossName->TextBase()->GetText(), "");
}

TEST_F(BattleMainTest, OneFlashOfEachKindAtATimeAndLeavingStopsTheRedEdge) {
  // The first argument is the length in seconds and the second the peak of the alpha.
  Fight().FlashScreen(0.5f, 1);
  EXPECT_TRUE(View().shakeImage->IsEnabled());
  RunSeconds(0.25f);
  EXPECT_GT(View().shakeImage->Alpha(), 0.9f) << "at its peak half way";
  // Asked for while the first flash is still running. Had it been taken, its 2 s would keep the
  // image on, whereas after 0.25 + 0.35 = 0.6 s the first one, 0.5 s long, is over.
  Fight().FlashScreen(2, 0.2f);
  RunSeconds(0.35f);
  EXPECT_FALSE(View().shakeImage->IsEnabled()) << "the second request was dropped, so the first ended on time";
  EXPECT_FALSE(Hud()->IsFlashing());
  Fight().FlashScreen(0.5f, 1);
  EXPECT_TRUE(Hud()->IsFlashing());

  Fight().FlashScreenRound(0.2f);
  EXPECT_TRUE(View().redVignetteImage->IsEnabled());
  RunSeconds(0.3f);
  EXPECT_FALSE(View().redVignetteImage->IsEnabled());
  // Hiding the screen in the middle of this red edge must end it at once. The edge of 5 s starts
  // before the 0.2 s of this one would have run out, and is checked after they have, so a leftover
  // timer would be caught switching it off.
  Fight().FlashScreenRound(0.2f);
  View().Object().SetActive(false);
  EXPECT_FALSE(Hud()->IsFlashRoundIng());
  EXPECT_FALSE(View().redVignetteImage->IsEnabled());
  View().Object().SetActive(true);
  Fight().FlashScreenRound(5);
  EXPECT_TRUE(View().redVignetteImage->IsEnabled()) << "the timer of the first does not end the new one";
  RunSeconds(0.3f);
  EXPECT_TRUE(View().redVignetteImage->IsEnabled());
}

TEST_F(BattleMainTest, TheReachShadesUpToItsEndAndAHeldSlotShowsItsWeaponsReachFromTheRole) {
  const auto role = GiveRole(3);
  // A reach that ends beyond the view is cut at the right edge, hence the offset of 0, while a
  // reach of 0 hides the shade.
  Fight().ShowWeaponRange(999);
  EXPECT_TRUE(View().rangeIndicator->IsActiveSelf());
  EXPECT_FLOAT_EQ(RightOffset(), 0);
  Fight().ShowWeaponRange(0);
  EXPECT_FALSE(View().rangeIndicator->IsActiveSelf());

  Fight().ShowWeaponRange(5);
  // The role stands at x 3, so a reach of 5 ends at world x 8. Taking off the screen width of 1920
  // turns that point into an offset from the right edge.
  const float endX = Camera::Main()->WorldToScreen(Vec2(8, 0)).x;
  EXPECT_NEAR(RightOffset(), endX - 1920, 0.01f);

  auto weapon = std::make_shared<IdleWeapon>();
  weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(1310));
  // Cut to 5, this gives the same end as above, 3 + 5 = 8. Adding the role's position twice would
  // put it at 11.
  weapon->GetWeaponAttr()->WeaponRange = 5.7f;
  weapon->PosNumber = 2;
  role->PutInSlot(2, weapon);
  Fight().ShowWeaponRange(0);
  // The list counts from 0 and the slots from 1, so index 1 is slot 2, and index 2 below is the
  // empty slot 3.
  const Ref<ButtonFunPlus> slot = View().weaponList[1]->Object().GetComponent<ButtonFunPlus>();
  ASSERT_TRUE(slot);
  slot->OnDown();
  EXPECT_TRUE(View().rangeIndicator->IsActiveSelf());
  EXPECT_NEAR(RightOffset(), endX - 1920, 0.01f) << "the reach, cut to 5, measured from the role once";
  slot->OnUp();
  EXPECT_FALSE(View().rangeIndicator->IsActiveSelf());
  View().weaponList[2]->Object().GetComponent<ButtonFunPlus>()->OnDown();
  EXPECT_FALSE(View().rangeIndicator->IsActiveSelf()) << "an empty slot shows nothing";
}

TEST_F(BattleMainTest, TheStickDrivesTheVirtualInputEveryFrameAndTheTouchReportsWorldPoints) {
  std::vector<Arguments> touches;
  EventCenter::Instance().On<Arguments>(EventId::BattleMainTouchChanged,
                                        {this, [&touches](const Arguments& touch) { touches.push_back(touch); }});
  const Ref<Joystick> stick = View().joystick;
  const Ref<BattleMainTouchBase> touch = stick->Object().GetComponent<BattleMainTouchBase>();
  ASSERT_TRUE(touch) << "the stick and the touch layer share the battlefield";
  const VirtualInputManager& input = VirtualInputManager::Instance();

  PointerEvent event{.position = Vec2(400, 300)};
  stick->OnPointerDown(event);
  touch->OnPointerDown(event);
  EXPECT_TRUE(stick->background->IsActiveSelf()) << "the stick came under the finger";
  // The drag goes straight up, which the stick must turn into a full tilt: vertical 1, horizontal
  // 0, an angle of 90 degrees. The virtual input takes it over in the next frame, so one runs
  // before the reading.
  event.position = Vec2(400, 600);
  stick->OnDrag(event);
  RunFrames();
  EXPECT_NEAR(input.Vertical, 1, 1e-5);
  EXPECT_NEAR(input.Horizontal, 0, 1e-5);
  EXPECT_NEAR(input.Angle, 90, 1e-3);
  EXPECT_EQ(input.LastDirection, input.Direction);

  stick->OnPointerUp(event);
  touch->OnPointerUp(event);
  RunFrames();
  EXPECT_EQ(input.Direction, Vec3(0));
  EXPECT_EQ(input.LastDirection, Vec3(0)) << "the last direction follows the released stick too";
  EXPECT_FALSE(stick->background->IsActiveSelf());

  // One report for the press and one for the release. Argument 0 tells whether the finger is down,
  // and argument 1 is the world point, which for the release is where the finger was lifted and
  // not where it came down.
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_TRUE(touches[0].Get<bool>(0));
  const Vec2 world = Camera::Main()->ScreenToWorld(Vec2(400, 300));
  EXPECT_THAT(touches[0].Get<Vec3>(1), IsAt(world.x, world.y));
  EXPECT_FALSE(touches[1].Get<bool>(0));
  EXPECT_THAT(touches[1].Get<Vec3>(1),
              IsAt(Camera::Main()->ScreenToWorld(Vec2(400, 600)).x, Camera::Main()->ScreenToWorld(Vec2(400, 600)).y));
}

TEST_F(BattleMainTest, TheSpeedChoiceKeepsTheCurrentSpeedWithoutAnAdAndLeavingPutsTheTimeScaleBack) {
  const Ref<CommonGameSpeed> speed =
      View().buttonSpeedUp->GetComponent<CommonGameSpeedBase>()->UILogic<CommonGameSpeed>();
  const CommonGameSpeedBase& view = speed->View();
  EXPECT_FALSE(view.ButtonGroup->IsActiveSelf());
  speed->OnGameSpeed();
  EXPECT_TRUE(view.ButtonGroup->IsActiveSelf());
  EXPECT_FALSE(view.ButtonList[0]->IsActiveSelf()) << "the drop-down offers the other speed";
  EXPECT_TRUE(view.ButtonList[1]->IsActiveSelf());
  // The images mark the speed in force, the reverse of the buttons, which leave it out.
  EXPECT_TRUE(view.ImageList[0]->IsActiveSelf());
  EXPECT_FALSE(view.ImageList[1]->IsActiveSelf());

  // Index 0 is the speed already in force, so choosing it just closes the drop-down and asks for
  // no ad.
  speed->OnSpeed(0);
  EXPECT_FALSE(view.ButtonGroup->IsActiveSelf());
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop));

  speed->OnSpeed(1);
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop)) << "the faster speed is locked";
  // Declining must leave both the index and the time scale as they were.
  speed->CancelCallback();
  EXPECT_EQ(speed->Index(), 0);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  UIManager::Instance().CloseUI(UIDataInfo::CommonTipsPop);

  // Goes past the lock, so that leaving the screen has a changed time scale to put back.
  speed->RefreshGameSpeed(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);
  EXPECT_TRUE(view.ImageList[1]->IsActiveSelf());
  // The time scale is global, so without a reset on leaving, the faster speed would carry over to
  // whatever runs next.
  View().Object().SetActive(false);
  EXPECT_FLOAT_EQ(Time::Scale(), 1) << "the lobby starts at normal speed";
}

TEST_F(BattleMainTest, OneWatchedAdUnlocksTheFasterSpeedAndARewardAfterTheBattleChangesNothing) {
  Instantiate(Assets::Require<Template>("Prefab/Services"));
  RunFrames(5);
  const Ref<CommonGameSpeed> speed = AskForTheFasterSpeed(*this);
  // The reward arrives with this tap and not when the ad has run out.
  Tap("Ad/Continue");
  EXPECT_TRUE(speed->IsUnlocked());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);
  speed->OnSpeed(CommonGameSpeed::kNormal);
  speed->OnSpeed(CommonGameSpeed::kFast);
  RunFrames(3);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop)) << "unlocked for the rest of the battle";
  EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);

  EnterBattle(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 1) << "a new battle starts at normal speed, locked";
  AskForTheFasterSpeed(*this);
  // The screen goes between the end of the ad and the tap that hands out the reward. The callback
  // then belongs to a battle that no longer exists and must leave the global time scale alone.
  View().Object().Destroy();
  RunFrames();
  Tap("Ad/Continue");
  RunFrames(2);
  EXPECT_FLOAT_EQ(Time::Scale(), 1) << "the reward of a battle that is gone";
}

}  // namespace
}  // namespace velmarsk
