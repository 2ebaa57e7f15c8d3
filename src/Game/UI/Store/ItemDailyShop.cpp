/*
 * Fills a daily shop cell from a TbShopDaily row or the daily gift's config, and carries a tap
 * through to the server's reply. Init sets the shown item, the cost and the state; a tap goes
 * through Purchase and Confirm to a request. The reply handlers change shared data, the user's
 * balance or StoreDataController's gift counts, and then have the cell redraw its state.
 * UpdateState needs the red dot key, which comes from the shown item, so Init keeps the order
 * ShowReward, LinkRedDot, UpdateState.
 */
#include "Game/UI/Store/ItemDailyShop.h"

#include <utility>

#include "Core/Json/JsonTool.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Store/PurchaseWaiting.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

using UI::Store::StoreDataController;

constexpr std::string_view kPictures = "Image/Store/";
// Inclusive: id 100 is still named by TbRes, id 101 by TbItem.
constexpr int kResourceIdsUpTo = 100;
constexpr int kFirstEquipment = 1060001;
constexpr int kLastEquipment = 1069999;

// What 819 asks for.
constexpr int kFreeGift = 1;
constexpr int kAdGift = 2;

int DailyGiftReward() {
  // at(0) throws on an empty list, so a gift without a configured reward stops Init before the
  // cell's texts and pictures change.
  return GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(ItemDailyShop::kDailyGiftConfig)).at(0);
}

/// Takes what a good costs, once the server has sold it. A player who spent it meanwhile is left with none.
void Pay(const std::vector<int>& cost) {
  if (cost.size() < 2) {
    return;
  }
  UserManager& user = UserManager::Instance();
  const int64_t amount = cost[1];
  if (cost[0] == ResourceType::Gold) {
    // With 300 gold and a price of 500, the difference of -200 becomes 0.
    user.UpdateGoldCoins(std::max<int64_t>(0, user.GoldCoins() - amount));
  } else if (cost[0] == ResourceType::Diamond) {
    user.SetDiamond(std::max<int64_t>(0, user.Diamond() - amount));
  }
}

/// A gift's reward must list both what it credits and what comes by push.
bool IsWholeGift(const ISocketPack& pack) {
  if (!UI::Store::IsAccepted(pack)) {
    return false;
  }
  const Json data = pack.Data();
  const Json& reward = JsonTool::Member(data, "reward");
  return !JsonTool::Member(reward, "resource").is_null() && !JsonTool::Member(reward, "items").is_null();
}

void ShowServerReward(const ISocketPack& pack) {
  const Json data = pack.Data();
  CommonRewardPopBase::ShowView(JsonTool::Member(data, "reward"));
}

/// Counts a gift that the server granted, on the model, and says whether it did.
bool CountGift(const ISocketPack& pack, int kind) {
  if (!IsWholeGift(pack)) {
    return false;
  }
  ShowServerReward(pack);
  auto& gifts = StoreDataController::Instance().FreeGiftData;
  // Without a gift record there is nothing to count on, but the grant still stands and the answer
  // is true.
  if (gifts) {
    ++(kind == kFreeGift ? gifts->receiveNumFree : gifts->receiveNumAD);
  }
  return true;
}

void SendGift(int kind, Action counted) {
  // The kind is both the request's type and the choice of counter that the reply raises. The count
  // goes up before counted() runs, since OnGiftCounted works out the new state from it.
  UI::Store::PurchaseWaiting::Instance().Send(RequestId::FREE_GIFT, {{"type", kind}},
                                              {kForever, [kind, counted = std::move(counted)](const ISocketPack& pack) {
                                                 if (CountGift(pack, kind)) {
                                                   counted();
                                                 }
                                               }});
}

}  // namespace

GiftPurchaseType ItemDailyShop::GiftState(const UI::Store::FreeGiftData& gifts) {
  // Ads are tested first, so a used-up ad limit sells the gift out whatever the free count is.
  // With limits of 1 free and 3 ads, counts of 0 and 0 give Free, 1 and 0 give AD, 1 and 3 give
  // SellOut.
  if (gifts.receiveNumAD >= gifts.MaxReceiveNumAD) {
    return GiftPurchaseType::SellOut;
  }
  return gifts.receiveNumFree >= gifts.MaxReceiveNumFree ? GiftPurchaseType::AD : GiftPurchaseType::Free;
}

void ItemDailyShop::OnBase() {
  _view->InitAction = {this, &ItemDailyShop::Init};
  _view->OnClick = {this, &ItemDailyShop::Purchase};
}

void ItemDailyShop::Init(int id, GiftPurchaseType type) {
  _view->ShopID = id;
  int rewardId = 0;
  const cfg::ShopDaily* row = nullptr;
  // Any state but Price means the daily gift, which has no row; the id is then just stored.
  if (type != GiftPurchaseType::Price) {
    rewardId = DailyGiftReward();
    _cost.clear();
  } else {
    row = &Tables().TbShopDaily[id];
    rewardId = row->Reward;
    _cost = row->ItemCost;
    const auto& daily = StoreDataController::Instance().DailyGiftData;
    const int* bought = daily ? daily->infos.Find(id) : nullptr;
    // One recorded purchase is enough to sell the good out; no daily record leaves it on sale.
    if (bought && *bought != 0) {
      type = GiftPurchaseType::SellOut;
    }
  }
  ShowReward(rewardId);

  _view->SetBg(row ? UITools::GetIconSprite(fmt::format("{}{}", kPictures, row->RewardBg)) : nullptr);
  _view->SetDiscountBg(row && row->ItemOff != 0 ? UITools::GetIconSprite(fmt::format("{}{}", kPictures, row->ItemOffBg))
                                                : nullptr);
  if (row) {
    const std::vector<std::string> cost = GameTool::ConvertStringTo1DArray1WithString(row->ItemCost);
    _view->SetPriceText(cost.size() > 1 ? cost[1] : "");
    // A cost of "2|80" shows 80 with the diamond icon; another currency or an empty cost gets the
    // gold one.
    _view->PriceBg->sprite = !cost.empty() && cost[0] == "2" ? _view->DiamondIcon : _view->GoldIcon;
  }
  _view->SetDiscount(row ? row->ItemOff : 0);
  LinkRedDot();
  // Last, because a sold-out state replaces the currency icon set above with the finish icon.
  UpdateState(type);
}

void ItemDailyShop::ShowReward(int rewardId) {
  const std::vector<std::vector<int>> content = GameTool::ConvertStringTo2DArray1(Tables().TbReward[rewardId].Content);
  // Just the first entry is shown, and it needs an id and a count. The check comes before _shown
  // changes, so a bad reward leaves the former item in place.
  if (content.empty() || content.front().size() < 2) {
    throw Error("TbReward {} holds nothing to show in the daily shop", rewardId);
  }
  _shown = {content.front()[0], content.front()[1]};
  const std::string& name =
      _shown.id <= kResourceIdsUpTo ? Tables().TbRes[_shown.id].Name : Tables().TbItem[_shown.id].Name;
  _view->SetNameText(name);
  _view->ItemProp->OnUpdateView(_shown.id, _shown.count);
  if (_shown.id >= kFirstEquipment && _shown.id <= kLastEquipment) {
    const int equipId = _shown.id;
    _view->ItemProp->SetClickEvent({this, [equipId] {
                                      const auto equipment = std::make_shared<EquipData>(
                                          TUserEquip{.equipUUID = "", .equipId = equipId, .lv = 1});
                                      UIManager::Instance().OpenUI(UIDataInfo::EquipDetail, {equipment, false});
                                    }});
  } else {
    _view->ItemProp->RemoveClickEvent();  // The cell may have shown a piece of equipment before.
  }
}

void ItemDailyShop::LinkRedDot() {
  RedDotManager& dots = RedDotManager::Instance();
  const std::string key = fmt::format("ItemDailyShop{}", _shown.id);
  // A cell filled again with the same item keeps its registration.
  if (key == _redDotKey) {
    return;
  }
  // The old key is given up first, or the dot would stay registered under an item that the cell no
  // longer shows.
  if (!_redDotKey.empty()) {
    dots.UnRegisterRedDot(_redDotKey, _view->RedDot);
  }
  _redDotKey = key;
  _view->RedDot->key = key;
  dots.CreateMap({_view->ParentRedDotKey, {key}});
  dots.RegisterRedDot(key, _view->RedDot);
}

void ItemDailyShop::UpdateState(GiftPurchaseType type) {
  const auto& gifts = StoreDataController::Instance().FreeGiftData;
  // A count past the limit leaves 0, not a negative number: 3 allowed and 4 taken gives 0.
  const int adsLeft = gifts ? std::max(0, gifts->MaxReceiveNumAD - gifts->receiveNumAD) : 0;
  _view->UpdateState(type, adsLeft);
  const bool invites = type == GiftPurchaseType::AD || type == GiftPurchaseType::Free;
  RedDotManager::Instance().MarkRedDot(
      _redDotKey, invites && UnLockManager::Instance().CheckUnLock(FunctionType::DAILY_RANDOM_STORE));
}

void ItemDailyShop::Purchase() {
  // Gifts skip the confirmation window; a sold-out cell takes this way too, and Confirm does
  // nothing for it.
  if (_view->purchaseType != GiftPurchaseType::Price) {
    Confirm();
    return;
  }
  const std::string& name =
      _shown.id <= kResourceIdsUpTo ? Tables().TbRes[_shown.id].Name : Tables().TbItem[_shown.id].Name;
  UIManager::Instance().OpenUI(UIDataInfo::CommonBuyItemPop,
                               {name, _shown, _cost, Action(nullptr), Action{this, &ItemDailyShop::Confirm}});
}

void ItemDailyShop::Confirm() {
  // The state is read now, not when the window opened, so a good sold out in between sends no
  // second request.
  switch (_view->purchaseType) {
    case GiftPurchaseType::Price:
      SendGoods();
      UIManager::Instance().CloseUI(UIDataInfo::CommonBuyItemPop);
      break;
    case GiftPurchaseType::AD:
      AdManager::Instance().ShowRewardedAd(
          AdTypeId::StoreDailyShop,
          {kForever, [counted = Action{this, &ItemDailyShop::OnGiftCounted}] { SendGift(kAdGift, counted); }});
      break;
    case GiftPurchaseType::Free:
      SendGift(kFreeGift, {this, &ItemDailyShop::OnGiftCounted});
      break;
    case GiftPurchaseType::SellOut:
      break;
  }
}

void ItemDailyShop::SendGoods() {
  // The price as it stands now, whatever the tables say when the reply comes.
  const std::vector<int> cost = GameTool::ConvertStringTo1DArray1(_cost);
  const Json body = {{"type", 1}, {"shopId", _view->ShopID}, {"amount", 1}};
  UI::Store::PurchaseWaiting::Instance().Send(
      RequestId::DAILY_SHOP, body,
      {kForever, [cost, sold = Action{this, &ItemDailyShop::OnGoodsSold}](const ISocketPack& pack) {
         if (!UI::Store::IsAccepted(pack)) {
           return;  // A refusal costs nothing and leaves the good on sale.
         }
         // Sold on the server whatever the reward shows, so it is paid and marked sold first.
         Pay(cost);
         sold();
         Guard("the daily good's reward", [&] { ShowServerReward(pack); });
       }});
}

void ItemDailyShop::OnGiftCounted() {
  const auto& gifts = StoreDataController::Instance().FreeGiftData;
  // After the free gift, with limits of 1 and 3, this moves the cell from Free to AD with 3 ads
  // left.
  if (gifts) {
    UpdateState(GiftState(*gifts));
  }
}

}  // namespace velmarsk
