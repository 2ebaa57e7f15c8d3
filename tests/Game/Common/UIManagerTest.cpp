/*
 * Exercises the window manager in two ways: a scripted scenario that taps through a small
 * workbench scene, and direct calls that open, queue, drop and close windows. Both share the same
 * setup, which mounts the workbench content and registers its components and the sample window.
 * Requests made in one frame are judged only after a few more have passed, since windows need time
 * to load. Close callbacks append words to one string, so its text shows which of them ran and in
 * what order.
 */
#include "Core/Load/LoadManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/LocalManager.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIFrameBG.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Support/GameTest.h"
#include "drive/Scenario.h"

namespace velmarsk {
namespace {

// The view half of the sample window. It has no fields of its own, and SetUpWorkbench pairs it
// with its logic.
class SampleWindowBase : public BaseUI {
  TEMPLATE_FIELDS(SampleWindowBase, BaseUI, )
};

// The logic half, which records what it was shown with so that a test can see the arguments
// arrive.
class SampleWindow : public LogicOf<SampleWindowBase> {
 public:
  void OnShow() override { shownWith = _view->Para; }
  // Closes by the data the window was opened with, so one class can serve several windows.
  void Close() override { UIManager::Instance().CloseUI(*_view->DataInfo); }

  // Empty until the window is first shown, which keeps "never shown" apart from "shown without
  // arguments".
  std::optional<Arguments> shownWith;
};

class WindowOpener : public Component {
  // The index goes straight into the array, so it must be 0 to 4.
  void Open(int index) {
    const UIDataInfo* windows[] = {&UIDataInfo::StoreMain, &UIDataInfo::TaskMainPop, &UIDataInfo::CommonRewardPop,
                                   &UIDataInfo::BattleRevive, &UIDataInfo::MainLevelSelect};
    UIManager::Instance().OpenUI(*windows[index]);
  }
  void ShowTip() { UITools::ShowWarningTip(KeyId::error_tips_ins_gold); }

  TEMPLATE_FIELDS(WindowOpener, Component, Open, ShowTip)
};

/// Stands in the login scene's place: it starts the managers, and has a purse for icons to fly to.
class Workbench : public Component {
  void WhenStarted() override {
    TableManager::Instance().Init();
    LocalManager::Instance().FirstSetLanguage("en");
    LoadManager::UILoad(ResPath::UI_MANAGER);
    FlyEffectManager::Instance().FlyTargetTransforms[FlyType::Gold] = _coin;
    // Gives the counter its first text; without this call it would wait for a claim to finish.
    ShowGold();
  }
  void Claim() {
    // The new amount is stored before the icons set off, but the counter is redrawn only when
    // ShowFly calls ShowGold back. It must be in storage by then, or the old number would be shown
    // again.
    LocalStorage::SetStorage(LocalStorageId::GOLD_NUM, int64_t{12345}, kPerUser);
    FlyEffectManager::Instance().ShowFly(_claim, std::nullopt, FlyType::Gold, 0, 25, {this, &Workbench::ShowGold});
  }
  void ShowGold() {
    // Reads with the same kPerUser scope as Claim writes with, and falls back to 0 for a profile
    // that has no gold stored.
    _counter->SetText(UITools::GetResItemNumShow(LocalStorage::GetOr(LocalStorageId::GOLD_NUM, kPerUser, int64_t{0})));
  }

  Ref<GameObject> _coin;
  Ref<GameObject> _claim;
  Ref<Text> _counter;

  TEMPLATE_FIELDS(Workbench, Component, _coin, _claim, _counter, Claim)
};

// Must run before anything loads the workbench's content, as the component and view types named
// there have to be registered first.
void SetUpWorkbench() {
  Assets::Mount(TESTS_FOLDER "/Game/Common/workbench");
  RegisterComponents<Workbench, WindowOpener>();
  RegisterView<SampleWindowBase, SampleWindow>();
}

TEST(WindowScenarioTest, WindowsOpenQueueDropAndCloseByTaps) {
  // Declared before the scenario, so it is destroyed after it and the folder exists for the whole
  // run.
  const TemporaryFolder profile;
  // A fixed seed and simulated time keep the run the same on a slow machine and a fast one.
  Scenario scenario({BUILT_PACK, profile.Path(), /*seed=*/1}, /*realtime=*/false);
  scenario.GetPlayer().onStart = SetUpWorkbench;
  scenario.Play(TESTS_FOLDER "/Game/Common/windows.scenario");
}

class UIManagerTest : public GameTest {
 protected:
  void SetUp() override {
    // Guide 1 works steps 11 and 12, which name a tab and a button in the lobby. Guide 2 has only
    // step 13, whose path leads to no object.
    AddTable("tbguidemain", "Id\tStep\n1\t11|12\n2\t13");
    AddTable("tbguidestep",
             "Id\tBtnPath\n11\tScreen/MainUILayer/Lobby/Tab\n12\tScreen/MainUILayer/Lobby/Go\n13\tScreen/Nowhere");
    SetUpWorkbench();
    // Comes last, so the tables, content and registered types are in place when the framework
    // starts.
    StartFramework();
  }

  static UIManager& Windows() { return UIManager::Instance(); }

  /// The names of the open windows from the bottom up, once they have had time to load.
  std::string OpenWindows() {
    RunFrames(3);
    std::string names;
    // The frames come in the order of the hierarchy, which is what makes the result read from the
    // bottom up.
    for (const Ref<UIFrameBGBase> frame : Windows().Object().GetComponentsInChildren<UIFrameBGBase>()) {
      names += (names.empty() ? "" : " ") + frame->UILogic<UIFrameBG>()->UIName;
    }
    return names;
  }

  // The text is captured by copy, because the callback runs long after the argument is gone.
  Action Note(const std::string& text) {
    return {this, [this, text] { notes += text; }};
  }

  std::string notes;
};

// StoreMain opens and TaskMainPop has to wait. The second StoreMain is dropped together with its
// callback, and CommonRewardPop opens beside the first.
TEST_F(UIManagerTest, ACloseCallbackWaitsInTheQueueWithItsRequestAndRunsOnceForItsOwnWindow) {
  Windows().OpenUI(UIDataInfo::StoreMain, Note("store "), {});
  Windows().OpenUI(UIDataInfo::TaskMainPop, Note("tasks "), {7, "seven"});
  Windows().OpenUI(UIDataInfo::StoreMain, Note("dropped "), {});
  Windows().OpenUI(UIDataInfo::CommonRewardPop);
  EXPECT_EQ(OpenWindows(), "StoreMain CommonRewardPop");

  Windows().CloseUI(UIDataInfo::CommonRewardPop);
  // CommonRewardPop was opened without a callback, so closing it must not set off one that belongs
  // to another window.
  EXPECT_EQ(notes, "");
  Windows().CloseUI(UIDataInfo::StoreMain);
  EXPECT_EQ(OpenWindows(), "TaskMainPop");
  // A copy, since the logic that holds the arguments goes away when the window is closed below.
  // Reading the optional relies on the window having been shown, which OpenWindows above gave it
  // time for.
  const Arguments para = *Scene::Instance().FindComponent<SampleWindowBase>()->UILogic<SampleWindow>()->shownWith;
  EXPECT_EQ(para.Get<int>(0), 7);
  EXPECT_EQ(para.Get<std::string>(1), "seven");

  Windows().CloseUI(UIDataInfo::TaskMainPop);
  // The second close finds nothing open, and "tasks " must not be added twice.
  Windows().CloseUI(UIDataInfo::TaskMainPop);
  EXPECT_EQ(notes, "store tasks ");
}

// BattleRevive is asked for while DisAble is set and is lost for good. GuideMain and
// CommonRewardPop are asked for while Waiting is set and are kept for later.
TEST_F(UIManagerTest, WaitingQueuesEverythingAndDisAbleDropsEverything) {
  Windows().OpenUI(UIDataInfo::StoreMain);
  Windows().DisAble = true;
  Windows().OpenUI(UIDataInfo::BattleRevive);
  Windows().DisAble = false;
  Windows().Waiting = true;
  Windows().OpenUI(UIDataInfo::GuideMain);
  Windows().OpenUI(UIDataInfo::CommonRewardPop);
  // Clearing the flag opens nothing by itself: the queue moves only when a window closes.
  Windows().Waiting = false;
  EXPECT_EQ(OpenWindows(), "StoreMain");

  // One for each close, from the closed window's own layer first.
  Windows().CloseUI(UIDataInfo::StoreMain);
  EXPECT_EQ(OpenWindows(), "CommonRewardPop");
  Windows().CloseUI(UIDataInfo::CommonRewardPop);
  EXPECT_EQ(OpenWindows(), "GuideMain");
}

// Two requests for SystemOpenPop give two windows, and each close takes away one of them.
TEST_F(UIManagerTest, AStackableWindowOpensAgainAndOnlyFramesOfTheBaseLayerBecomeCurrent) {
  Windows().OpenUI(UIDataInfo::SystemOpenPop);
  Windows().OpenUI(UIDataInfo::SystemOpenPop);
  RunFrames(3);
  // A plain object without a window frame. After both windows are closed it is still in the base
  // layer, and must not be taken for the current window.
  GameObject::Create("DeveloperPanel", Windows().BaseLayer);

  Windows().CloseUI(UIDataInfo::SystemOpenPop);
  EXPECT_EQ(OpenWindows(), "SystemOpenPop");
  Windows().CloseUI(UIDataInfo::SystemOpenPop);
  EXPECT_EQ(OpenWindows(), "");
  EXPECT_EQ(Windows().CurrentUIDataInfo, nullptr);
}

TEST_F(UIManagerTest, AWindowThatIsLoadingIgnoresItsCloseButNotCloseAll) {
  Windows().OpenUI(UIDataInfo::StoreMain, Note("store "), {});
  // Sent in the same frame as the request, before the window has loaded, so it has no effect.
  Windows().CloseUI(UIDataInfo::StoreMain);
  EXPECT_EQ(OpenWindows(), "StoreMain");

  Windows().OpenUI(UIDataInfo::TaskMainPop, Note("waiting "), {});
  Windows().OpenUI(UIDataInfo::CommonRewardPop, Note("loading "), {});
  Windows().CloseAllUI();
  EXPECT_EQ(OpenWindows(), "");
  // Only the window that was really open runs its callback; the queued and the still loading one
  // are discarded silently.
  EXPECT_EQ(notes, "store ");
}

TEST_F(UIManagerTest, TheGuideJumpClosesEverythingAndWorksEachStep) {
  // The names build the paths that steps 11 and 12 of the guide table look for.
  const auto lobby =
      Spawn(R"(<Object name="Lobby"><Toggle name="Tab"/><Button name="Go"/></Object>)", Windows().MainUILayer);
  lobby->GetComponentInChildren<Button>()->onClick += Note("go");
  Windows().OpenUI(UIDataInfo::StoreMain);
  RunFrames(3);

  Windows().Redirect(1);

  EXPECT_EQ(OpenWindows(), "");
  EXPECT_TRUE(lobby->GetComponentInChildren<Toggle>()->IsOn());
  // The button's own handler wrote this, so the jump really clicks it instead of just finding it.
  EXPECT_EQ(notes, "go");
  EXPECT_THAT(ErrorOf([] { Windows().Redirect(2); }), HasSubstr("Screen/Nowhere"));
}

TEST_F(UIManagerTest, ATipWithoutAClipStillCloses) {
  // Replaces the tip's prefab with one that has a label and no animation, so no clip's end can
  // close it.
  AddContent("Prefab/UI/Common/CommonTips.xml",
             R"(<CommonTipsBase anchor="fill"><Label name="TipsText"/></CommonTipsBase>)");
  UITools::ShowDataErrorTip();
  EXPECT_EQ(OpenWindows(), "CommonTips");
  RunSeconds(2.1f);
  EXPECT_EQ(OpenWindows(), "");
}

}  // namespace
}  // namespace velmarsk
