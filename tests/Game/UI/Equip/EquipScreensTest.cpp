#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/EquipDetail.h"
#include "Game/UI/Equip/EquipFallback.h"
#include "Game/UI/Equip/EquipMain.h"
#include "Game/UI/Equip/EquipSynthesis.h"
#include "Game/UI/Equip/EquipSynthesis2.h"
#include "Game/UI/Equip/ItemEquipBase.h"
#include "Game/UI/Equip/MainUIEquipRedPointBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::IsEmpty;

// Pieces of the shipped tables: an id is 106, the part, the family and the quality.
constexpr int kCleaver1 = 1061101;
constexpr int kCleaver2 = 1061102;
constexpr int kCleaver4 = 1061104;
constexpr int kRivetGun3 = 1061203;
constexpr int kPlate1 = 1062101;
constexpr int kPlate4 = 1062104;
constexpr int kFang2 = 1063102;
constexpr int kWeaponBlueprint = 1050001;
constexpr int kArmorBlueprint = 1050002;
constexpr int kArmorPlates = 1070002;

/// The equipment screens on the shipped equipment tables and items, with a game server on loopback.
class EquipScreensTest : public GameServerTest {
 protected:
  EquipScreensTest() {
    AddTable("tbitem", ReadFile(TESTS_FOLDER "/../content/tables/tbitem.tsv"));
    AddTable("tbdataconfig", ReadFile(TESTS_FOLDER "/../content/tables/tbdataconfig.tsv"));
  }

  static Json Piece(std::string_view uuid, int id, int level = 1) {
    return {{"equipUUID", uuid}, {"equipId", id}, {"lv", level}};
  }

  /// Logs in owning these pieces and wearing the ones named, by part.
  void LogInWith(const std::vector<Json>& pieces, std::vector<std::string> lineup = {}) {
    lineup.resize(EquipController::kPartCount);
    LogIn({{"gameUid", "881909813"},
           {"items", Json::array()},
           {"energy", {{{"freeTimes", 0}, {"buyTimes", 0}}}},
           {"shopDaily", {{"refreshTime", 0}, {"goods", Json::array()}}},
           {"shopLimit", Json::array()},
           {"advertisements", Json::array()},
           {"shopChests", Json::array()},
           {"userEquips", pieces},
           {"equipLineup", {{"equipLineup", lineup}}}});
    TakeRequests();
  }

  static void Hold(int itemId, int amount) { UserItemManager::Instance().UpdateItem(itemId, amount); }
  static void HoldGold(int64_t gold) { UserManager::Instance().UpdateGoldCoins(gold); }

  Ref<EquipMainBase> OpenTab() {
    const Ref<EquipMainBase> tab =
        Instantiate(Assets::Load<Template>("Prefab/UI/Equip/EquipMain"), UIManager::Instance().MainUILayer)
            ->GetComponent<EquipMainBase>();
    tab->Init();
    RunFrames(2);
    return tab;
  }

  template <class TView>
  Ref<TView> Open(const UIDataInfo& window, Arguments para = {}) {
    UIManager::Instance().OpenUI(window, std::move(para));
    RunSeconds(0.6f);
    return Scene::Instance().FindComponent<TView>();
  }

  void Tap(std::string_view path) {
    Input::SendPointerMove(Screen::PointToPress(path));
    Input::SendPointerButton(true);
    Input::SendPointerButton(false);
    RunSeconds(0.3f);
  }

  /// Sends the latest request of that id back with a refusal's status, and a body as a refusal might carry it.
  void Refuse(RequestId id, const Json& data = Json::object()) {
    const auto& waiting = NetManager::Instance().CachePacks();
    const auto request = std::ranges::find_if(
        waiting | std::views::reverse, [&](const auto& cached) { return cached.pack.c == static_cast<int>(id); });
    ASSERT_NE(request, (waiting | std::views::reverse).end());
    Send({{"c", id}, {"o", *request->pack.o}, {"s", 4}, {"d", JsonTool::ToText(data)}});
  }

  static EquipPtr Owned(const std::string& uuid) { return EquipController::Instance().EquipsMap.at(uuid); }

  /// The equipment ids of the grid's visible icons, in order.
  static std::vector<std::string> Grid(const EquipMainBase& tab) {
    std::vector<std::string> shown;
    for (const Ref<GameObject> icon : tab._iconEquip->Children()) {
      if (icon->IsActiveSelf()) {
        shown.push_back(icon->GetComponent<ItemEquipBase>()->Data()->UUID);
      }
    }
    return shown;
  }

  static std::string TextIn(const GameObject& object) { return Screen::TextOf(const_cast<GameObject&>(object)); }
};

TEST_F(EquipScreensTest, Shots) {
  Connect();
  LogInWith({Piece("w", kCleaver4, 12), Piece("a", kPlate1, 3), Piece("b", kRivetGun3, 5), Piece("c", kCleaver1),
             Piece("d", kCleaver1), Piece("g", kCleaver1), Piece("e", kFang2, 2), Piece("f", kPlate4)},
            {"w", "a"});
  Hold(kWeaponBlueprint, 40);
  Hold(kArmorBlueprint, 3);
  Hold(kArmorPlates, 2);
  HoldGold(50000);
  OpenTab();
  TakeScreenshot().SavePng("equip-tab.png");
  const Ref<EquipDetailBase> detail = Open<EquipDetailBase>(UIDataInfo::EquipDetail, {Owned("w"), true});
  TakeScreenshot().SavePng("equip-detail.png");
  detail->Close();
  RunFrames(3);
  Open<EquipFallbackBase>(UIDataInfo::EquipFallback, {Owned("w")});
  TakeScreenshot().SavePng("equip-revert.png");
  Tap("QualityTab");
  TakeScreenshot().SavePng("equip-revert-quality.png");
  UIManager::Instance().CloseUI(UIDataInfo::EquipFallback);
  RunFrames(3);
  Open<EquipSynthesisBase>(UIDataInfo::EquipSynthesis);
  TakeScreenshot().SavePng("equip-merge.png");
  Tap("EquipContent/1061101#1");
  TakeScreenshot().SavePng("equip-merge-chosen.png");
  Tap("EquipContent/1061101#1");
  Tap("EquipContent/1061101#2");
  TakeScreenshot().SavePng("equip-merge-filled.png");
  Tap("BtnConflate");
  RunSeconds(0.3f);
  TakeScreenshot().SavePng("equip-merge-result.png");
  RunSeconds(1.5f);
  TakeScreenshot().SavePng("equip-merge-result-end.png");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velmarsk
