/*
 * Clicks the developer's login panel through its own widgets and checks the choice it emits, the
 * id it stores and what it leaves in LoginFlowOptions. The fixture starts the framework, collects
 * each DEV_LOGIN_OK choice in `confirmed` and opens a panel. The tests then read the host buttons
 * as one string and click them by position. The last test calls DevLoginOptions::Confirm without
 * the panel, to check how the server id is derived from a host.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Host.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextInput.h"
#include "Game/Common/UIManager.h"
#include "Game/Login/DevLoginOptionItem.h"
#include "Game/Login/DevLoginOptions.h"
#include "Game/Login/LoginFlowOptions.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

/// The developer's login panel, as its template makes it.
class DevLoginOptionsTest : public GameTest {
 protected:
  DevLoginOptionsTest() {
    StartFramework();
    EventCenter::Instance().On<LoginFlowOptionsData>(
        EventId::DEV_LOGIN_OK, {this, [this](const LoginFlowOptionsData& choice) { confirmed.push_back(choice); }});
    Open();
  }

  // Points `panel` at a new instance. An earlier panel is not destroyed here, so its state cannot
  // be read through `panel` afterwards.
  void Open() {
    panel = Instantiate(Assets::Load<Template>("Prefab/UI/Login/DevLoginOptions"), UIManager::Instance().BaseLayer)
                ->GetComponent<DevLoginOptionsBase>();
    RunFrames();
  }

  /// The host buttons, in their order.
  std::vector<Ref<DevLoginOptionItemBase>> Items() const {
    std::vector<Ref<DevLoginOptionItemBase>> items;
    for (const Ref<GameObject>& child : panel->Content->Children()) {
      // Inactive children are skipped, so the positions that Choose takes count the shown buttons.
      if (child->IsActiveSelf()) {
        items.push_back(child->GetComponent<DevLoginOptionItemBase>());
      }
    }
    return items;
  }
  /// Each button's label, with "-" for one that cannot be tapped.
  std::string Buttons() const {
    std::string looks;
    for (const Ref<DevLoginOptionItemBase>& item : Items()) {
      // The space follows every label, the last one too: with the second host chosen the result is
      // "Test1 Test2- ".
      looks += item->Text->GetText() + (item->Btn->interactable ? " " : "- ");
    }
    return looks;
  }
  void Choose(int host) const { Items().at(host)->Btn->Click(); }
  void TapLogin() const { panel->Object().Find("Panel/Login")->GetComponent<Button>()->Click(); }
  void TapReset() const { panel->Object().Find("Panel/Reset")->GetComponent<Button>()->Click(); }

  Ref<DevLoginOptionsBase> panel;
  std::vector<LoginFlowOptionsData> confirmed;
};

TEST_F(DevLoginOptionsTest, ChoosingAHostAndTypingAnIdLogsInDirectlyAndKeepsTheIdForNextTime) {
  EXPECT_EQ(Buttons(), "Test1 Test2 ");
  EXPECT_EQ(panel->GetInputDeviceId(), "");

  TapLogin();  // Neither a host nor an id.
  Choose(1);
  EXPECT_EQ(Buttons(), "Test1 Test2- ");
  // Choosing a host fills in its server id, here 2 for the button at position 1.
  EXPECT_EQ(panel->InputServerId->GetText(), "2");
  TapLogin();  // No id yet.
  EXPECT_THAT(confirmed, IsEmpty());

  panel->InputDeviceId->SetText("abc");
  TapLogin();
  ASSERT_EQ(confirmed.size(), 1);
  EXPECT_EQ(confirmed[0].deviceId, "abc");
  EXPECT_EQ(confirmed[0].ip, "ws://127.0.0.1:8802");
  EXPECT_EQ(confirmed[0].list, "");
  EXPECT_EQ(confirmed[0].serverId, 2);
  EXPECT_EQ(LoginFlowOptions::Instance().LoginFlowServerId, 2);
  EXPECT_EQ(LoginFlowOptions::Instance().loginFlowOptionsData->ip, "ws://127.0.0.1:8802");
  EXPECT_EQ(LocalStorage::TryGet<std::string>(LocalStorageId::DEV_DEVICEID, kPerDevice), "abc");
  // The panel goes away after a confirmed login, and its reference then tests false.
  RunFrames();
  EXPECT_FALSE(panel);

  // The typed id comes back from the device's storage, but the host must be chosen anew.
  Open();
  EXPECT_EQ(panel->GetInputDeviceId(), "abc");
  EXPECT_EQ(Buttons(), "Test1 Test2 ");
}

TEST_F(DevLoginOptionsTest, AResetEmptiesBothFieldsAndChoosesNoHost) {
  panel->InputDeviceId->SetText("abc");
  Choose(0);
  EXPECT_EQ(Buttons(), "Test1- Test2 ");
  TapReset();
  EXPECT_EQ(Buttons(), "Test1 Test2 ");
  EXPECT_EQ(panel->GetInputDeviceId(), "");
  EXPECT_EQ(panel->InputServerId->GetText(), "");
  // With an id typed again, the missing host is what stops this login, so the reset has cleared
  // the choice itself and not just the look of the button.
  panel->InputDeviceId->SetText("abc");
  TapLogin();
  EXPECT_THAT(confirmed, IsEmpty());
  EXPECT_TRUE(panel);
}

TEST_F(DevLoginOptionsTest, InTheEditorThePanelComesUpWithTheFirstHostChosen) {
  // The constructor's panel came up before this was set, so the test needs a second one.
  Host::Instance().isEditor = true;
  Open();
  EXPECT_EQ(Buttons(), "Test1- Test2 ");
  EXPECT_EQ(panel->InputServerId->GetText(), "1");
}

TEST_F(DevLoginOptionsTest, AHostWithoutAnAddressLeavesTheServerToItsListAndOneWithoutAnIdTakesTheFirst) {
  // "List" has no address, so its own id 3 gives way to -1. The other two have an address but no
  // positive id, so 0 and -4 both become 1.
  const struct {
    HostOption host;
    int serverId;
  } cases[] = {
      {{.Text = "List", .ServerList = "http://127.0.0.1:1/list", .ServerId = 3}, -1},
      {{.Text = "Direct", .Ip = "ws://127.0.0.1:1", .ServerId = 0}, 1},
      {{.Text = "Odd", .Ip = "ws://127.0.0.1:1", .ServerId = -4}, 1},
  };
  for (const auto& option : cases) {
    DevLoginOptions::Confirm(option.host, "dev");
    EXPECT_EQ(confirmed.back().serverId, option.serverId) << option.host.Text;
    EXPECT_EQ(confirmed.back().list, option.host.ServerList);
    EXPECT_EQ(LoginFlowOptions::Instance().LoginFlowServerId, option.serverId);
  }
}

}  // namespace
}  // namespace velmarsk
