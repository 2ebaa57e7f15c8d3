/*
 * Drives the unlock manager from a small in-memory table: a test stores progress or sets a feature
 * by hand, calls CheckUpdate or Reload, and reads the outcome from the windows that open, the lock
 * event and the padlocks on screen. The fixture gives both window prefabs the same bare content,
 * whose parameters tell which feature or guide a window was opened for. InitLocalInfo runs before
 * a test stores progress, so that progress is new to the manager.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/BaseUI.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Tips/CommonTipsBase.h"
#include "Game/UI/UnLock/LockItem.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using enum FunctionType;

/// Stands in for the content of a window, to show what it was opened with.
class BareWindow : public BaseUI {
  TEMPLATE_FIELDS(BareWindow, BaseUI, )
};

class UnLockManagerTest : public GameTest {
 protected:
  UnLockManagerTest() {
    // The row with id 1 wants a progress of 3 and names guide 50. The rows that the loop adds hold
    // zeros only, and no test here expects a window for them.
    std::string rows = "Id\tCondition\tPara\tGuide\n1\t1\t3\t50\n3\t2\t2\t0\n4\t3\t60\t0\n5\t4\t7\t0\n6\t9\t7\t0";
    for (const int id : {7, 9, 10, 13, 14, 15, 17, 21, 22, 34, 35}) {
      rows += fmt::format("\n{}\t0\t0\t0", id);
    }
    AddTable("tbsystemopen", rows);
    // Step 502 stands before 501, so a guide that sorted its steps would show up in the expected
    // order below.
    AddTable("tbguidemain", "Id\tStep\n50\t502|501");
    AddContent("Prefab/UI/Guide/SystemOpenPop.xml", "<BareWindow/>");
    AddContent("Prefab/UI/Guide/GuideMain.xml", "<BareWindow/>");
    RegisterComponents<BareWindow>();
    StartFramework();
    Unlocks().InitLocalInfo();
  }

  static UnLockManager& Unlocks() { return UnLockManager::Instance(); }
  static void Store(std::string_view key, int value) { LocalStorage::SetStorage(key, value, kPerUser); }

  /// Closes the window that is open, and gives its parameters.
  Arguments CloseWindow() {
    // A requested window needs some frames to appear. If none is open after them, the caller gets
    // empty Arguments, whose Count() is 0.
    RunFrames(5);
    const Ref<BareWindow> window = Scene::Instance().FindComponent<BareWindow>();
    if (!window) {
      return {};
    }
    // Taken out before CloseUI, so that the result does not depend on a window that has been
    // closed.
    const Arguments parameters = window->Para;
    UIManager::Instance().CloseUI(*window->DataInfo);
    return parameters;
  }

  // The LockItem refers to its toggle and its padlock by name, so the names in the markup must
  // agree. Each call adds another canvas with the same names, which lets a test have several
  // buttons for one feature.
  Ref<Toggle> SpawnStoreTab() {
    const Ref<GameObject> canvas = Spawn(R"(
      <ScreenCanvas>
        <Toggle name="Tab">
          <Image name="Lock">
            <Button/>
            <LockItem FunctionType="STORE" selectable="Tab" MaskGameObject="Padlock"/>
            <Object name="Padlock"/>
          </Image>
        </Toggle>
      </ScreenCanvas>)");
    RunFrames();
    return canvas->GetComponentInChildren<Toggle>();
  }

  static bool ShowsPadlock(Ref<Toggle> tab) { return tab->Object().Find("Lock/Padlock")->IsActiveSelf(); }

  void TapTheMiddle() {
    Input::SendPointerMove({960, 540});
    Input::SendPointerButton(true);
    Input::SendPointerButton(false);
    RunFrames(5);
  }
};

TEST_F(UnLockManagerTest, EachConditionReadsItsOwnProgress) {
  struct Case {
    FunctionType type;
    std::string_view key;
    int enough;
  };
  // Each key is tried one below its threshold and then at it. EQUIP opens at 1 although no row has
  // a Para of 1: its progress is a yes or no, not an amount from the table.
  for (const auto& [type, key, enough] : {Case{EVOLVE, "BattleChapter", 3}, Case{STORE, "WinChapter", 2},
                                          Case{BAG, "Survival", 60}, Case{EQUIP, "FirstGetEquip", 1}}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Unlocks().CheckUnLock(type));
    Store(key, enough - 1);
    EXPECT_FALSE(Unlocks().CheckUnLock(type));
    Store(key, enough);
    EXPECT_TRUE(Unlocks().CheckUnLock(type));
  }
  EXPECT_TRUE(Unlocks().CheckUnLock(SEVEN_DAY_CHALLENGE));
}

// The progress for STORE is stored first, yet EVOLVE is announced first, so the order of storing
// does not matter. The guide belongs to EVOLVE but waits until both announcements are closed, and
// the second CheckUpdate adds no window.
TEST_F(UnLockManagerTest, NewFeaturesAreAnnouncedOnceInOrderAndTheirGuidesComeLast) {
  Store("WinChapter", 2);
  Store("BattleChapter", 3);
  Unlocks().CheckUpdate();
  Unlocks().CheckUpdate();

  EXPECT_EQ(CloseWindow().Get<FunctionType>(0), EVOLVE);
  EXPECT_EQ(CloseWindow().Get<FunctionType>(0), STORE);
  EXPECT_THAT(CloseWindow().Get<GuideSteps>(0), ElementsAre(502, 501));
  EXPECT_EQ(CloseWindow().Count(), 0);
}

TEST_F(UnLockManagerTest, ALockedTabWarnsInsteadOfSwitchingUntilItsFeatureOpens) {
  const Ref<Toggle> tab = SpawnStoreTab();
  EXPECT_TRUE(ShowsPadlock(tab));
  TapTheMiddle();
  EXPECT_FALSE(tab->IsOn());
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTips));

  std::vector<FunctionType> heard;
  EventCenter::Instance().On<FunctionType>(EventId::LOCK_UPDATE_STATE,
                                           {this, [&](FunctionType type) { heard.push_back(type); }});
  Unlocks().SetFunction(STORE, true);
  Unlocks().CheckUpdate();
  // Closes the warning from the first tap; otherwise the last check would still find it open.
  UIManager::Instance().CloseAllUI();
  EXPECT_THAT(heard, ElementsAre(STORE));
  EXPECT_FALSE(ShowsPadlock(tab));
  TapTheMiddle();
  EXPECT_TRUE(tab->IsOn());
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CommonTips));
}

TEST_F(UnLockManagerTest, ALockedButtonWithoutAWarningOfItsOwnSaysItIsNotOpenYet) {
  const Ref<GameObject> canvas = Spawn(R"(
    <ScreenCanvas>
      <Image name="Lock">
        <Button/>
        <LockItem FunctionType="RANK" MaskGameObject="Padlock"/>
        <Object name="Padlock"/>
      </Image>
    </ScreenCanvas>)");
  RunFrames();
  canvas->GetComponentInChildren<Button>()->Click();
  RunFrames(5);
  const Ref<CommonTipsBase> tip = Scene::Instance().FindComponent<CommonTipsBase>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->Para.Get<std::string>(0), "error_tips_not_open");
}

// The first tab is destroyed but was known to the manager, so Reload has to pass over it. Of the
// two living tabs only the earlier one loses its padlock, and the later CheckUpdate has nothing
// left to announce.
TEST_F(UnLockManagerTest, AReloadAnnouncesNothingAndStillReachesTheFirstLivingButton) {
  SpawnStoreTab()->Object().Destroy();
  const Ref<Toggle> first = SpawnStoreTab();
  const Ref<Toggle> second = SpawnStoreTab();
  Store("WinChapter", 2);
  Unlocks().Reload();
  EXPECT_FALSE(ShowsPadlock(first));
  EXPECT_TRUE(ShowsPadlock(second));
  Unlocks().CheckUpdate();
  EXPECT_EQ(CloseWindow().Count(), 0);
}

}  // namespace
}  // namespace velmarsk
