#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Game/UI/Store/MainUIStoreOpenChest.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {

/// A player on a scripted server with the three store chests: the normal one for 60 diamonds or a copper key, free
/// every hour; the advanced one by silver key, free every two days; the top one by gold key (ten for 10) or for 300
/// diamonds (2700 for ten, or `topTenPrice`). Items 1060101 and 1060102 stand for what the chests give.
class ChestFixture : public GameServerTest {
 protected:
  static constexpr int kCopperKey = 1020001;
  static constexpr int kSilverKey = 1020002;
  static constexpr int kGoldKey = 1020003;

  explicit ChestFixture(const std::string& topTenPrice = "2|2700") {
    AddTable("tbshopchest",
             "Id\tFree\tCost\tCostTen\tPrice\tPriceTen\tLast\tLongLast\n"
             "1\t3600\t1020001|1\t\t2|60\t\t10\t0\n"
             "2\t172800\t1020002|1\t\t2|300\t\t10\t0\n"
             "3\t\t1020003|1\t1020003|10\t2|300\t" +
                 topTenPrice + "\t10\t50");
    AddTable("tbitem",
             "Id\tType\tQuality\tName\tIcon\n1040001\t104\t1\t\t\n1070001\t107\t1\t\t\n1070002\t107\t1\t\t\n"
             "1020001\t102\t2\titem_name_1020001\tImage/Item/Item_Icon_1020001\n"
             "1020002\t102\t4\titem_name_1020002\tImage/Item/Item_Icon_1020002\n"
             "1020003\t102\t5\titem_name_1020003\tImage/Item/Item_Icon_1020003\n"
             "1060101\t104\t3\titem_name_1020001\tImage/Item/Item_Icon_1040001\n"
             "1060102\t104\t5\titem_name_1020003\tImage/Item/Item_Icon_1010001");
    AddTable("tbdataconfig", "Id\tValue\n502\t0|1|2\n503\t100101|60\n540\t3000|6000|9000\n701\t106|107");
    Connect();
    RunFrames();
  }

  static UI::Store::StoreDataController& Store() { return UI::Store::StoreDataController::Instance(); }

  /// Logs in with these keys and chest records, and then sets the diamonds.
  void LogInWith(int silver, int gold, int top, int diamonds, const Json& chests = Json::array()) {
    const Json items = {{{"itemId", kCopperKey}, {"amount", silver}},
                        {{"itemId", kSilverKey}, {"amount", gold}},
                        {{"itemId", kGoldKey}, {"amount", top}}};
    LogIn(StoreLogin({{"items", items}, {"shopChests", chests}}));
    User().SetDiamond(diamonds);
    TakeRequests();
  }

  /// A reply that draws these items (id and count) and equipment.
  static Json Drawn(const std::vector<std::pair<std::string, int>>& items, const std::vector<int>& equips,
                    int guaranteeCount, int guaranteeBigCount = 0) {
    Json itemList = Json::array();
    for (const auto& [id, count] : items) {
      itemList.push_back({{"itemId", std::stoi(id)}, {"itemCount", count}});
    }
    Json equipList = Json::array();
    for (const int id : equips) {
      equipList.push_back({{"equipId", id}, {"equipUUID", "u" + std::to_string(id)}});
    }
    return {{"reward", {{"items", itemList}, {"userEquips", equipList}}},
            {"shopChest", {{"guaranteeCount", guaranteeCount}, {"guaranteeBigCount", guaranteeBigCount}}}};
  }

  /// Answers the latest request of this id with a refusal.
  void Refuse(RequestId id) {
    const auto& waiting = NetManager::Instance().CachePacks();
    for (auto request = waiting.rbegin(); request != waiting.rend(); ++request) {
      if (request->pack.c == static_cast<int>(id)) {
        Send({{"c", id}, {"o", *request->pack.o}, {"s", 7}});
        return;
      }
    }
    throw Error("no request {} waits", static_cast<int>(id));
  }

  /// The item push of one item.
  static void SetItem(int id, int amount) { User().UpdateItem({.itemId = id, .amount = amount}); }

  static void ClockAhead(int64_t seconds) { Clock::Shift(seconds * 1000); }

  /// The opening window's view; it must be open.
  static UI::Store::MainUIStoreOpenChestBase& OpenWindow() {
    const Ref<UI::Store::MainUIStoreOpenChestBase> window =
        Scene::Instance().FindComponent<UI::Store::MainUIStoreOpenChestBase>();
    return window ? *window : throw Error("the opening window is not open");
  }
  static UI::Store::MainUIStoreOpenChest& OpenLogic() {
    return *OpenWindow().UILogic<UI::Store::MainUIStoreOpenChest>();
  }

  /// Every reward of the opening window, revealed or not, as "id x count".
  static std::vector<std::string> Revealed() {
    std::vector<std::string> rewards;
    for (const ItemPropData& reward : OpenLogic().ShowData()) {
      rewards.push_back(fmt::format("{}x{}", reward.id, reward.count));
    }
    for (const ItemPropData& reward : OpenWindow().Result) {
      rewards.push_back(fmt::format("{}x{}", reward.id, reward.count));
    }
    return rewards;
  }

  /// The sandbox's ads.
  void StartServices() {
    Instantiate(Assets::Require<Template>("Prefab/Services"));
    RunFrames(5);
  }

  static void Shoot(const std::string& fileName) { TakeScreenshot().SavePng(fileName); }
};

}  // namespace velmarsk
