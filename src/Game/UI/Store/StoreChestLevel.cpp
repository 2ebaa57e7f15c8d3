/*
 * Runs the pulls of the top chest and the texts around them. Init copies the table's costs, prices
 * and cycle lengths into the view, then shows the guarantee counts and the button costs. A pull
 * passes the check of diamonds and keys and goes to ChestGift with OnReply as its callback; a
 * reply with a result updates the counts, opens the result window and redraws the buttons. Init
 * must come before the pulls and the counts, which read what it stored.
 */
#include "Game/UI/Store/StoreChestLevel.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Store {
namespace {

constexpr int kTenPull = 10;

const cfg::ShopChest& TopRow() {
  return Tables().TbShopChest[RowIdOf(ChestType::Pro)];
}

int Keys() {
  return StoreDataController::Instance().ChestLevelCount();
}

}  // namespace

void StoreChestLevelBase::SetNormalText(int remainTimes) {
  _normalText->SetText("shop_chest_protect_2", remainTimes);
}

void StoreChestLevelBase::SetAdvanceText(int remainTimes) {
  _advanceText->SetText("shop_chest_protect_3", remainTimes);
}

void StoreChestLevelBase::SetNormalGuaranteeCount(int value) {
  // Needs the cycle length that Init stores. With a length of 10, a value of 7 stays 7, 0 becomes
  // 10 and -2 becomes 8; it wraps once, so the value must lie above -10.
  _normalGuaranteeCount = value <= 0 ? value + NormalMaxGuaranteeCount : value;
  SetNormalText(_normalGuaranteeCount);
}

void StoreChestLevelBase::SetAdvanceGuaranteeCount(int value) {
  _advanceGuaranteeCount = value <= 0 ? value + AdvanceMaxGuaranteeCount : value;
  SetAdvanceText(_advanceGuaranteeCount);
}

void StoreChestLevel::OnBase() {
  _view->SinglePull = {this, &StoreChestLevel::SinglePull};
  _view->TenPull = {this, &StoreChestLevel::TenPull};
  _view->InitAction = {this, &StoreChestLevel::Init};
  _view->OnShowDesc = {this, &StoreChestLevel::ShowDesc};
}

void StoreChestLevel::OnStart() {
  StoreDataController::Instance().OnChestLevelCountChange += {this, &StoreChestLevel::UpdateKey};
}

void StoreChestLevel::OnDestroyed() {
  StoreDataController::Instance().OnChestLevelCountChange -= {this, &StoreChestLevel::UpdateKey};
}

void StoreChestLevel::OnEnabled() {
  // Listened to only while enabled, whereas the key count is followed from OnStart until
  // OnDestroyed.
  EventCenter::Instance().On<ChestInfo>(EventId::CHEST_OPEN, {this, &StoreChestLevel::OnOpen});
}

void StoreChestLevel::OnDisabled() {
  EventCenter::Instance().Off<ChestInfo>(EventId::CHEST_OPEN, {this, &StoreChestLevel::OnOpen});
}

void StoreChestLevel::UpdateKey(int /*keyNum*/) {
  SetBtnInfo();
}

void StoreChestLevel::Init() {
  const cfg::ShopChest& row = TopRow();
  _view->NormalMaxGuaranteeCount = row.Last;
  _view->AdvanceMaxGuaranteeCount = row.LongLast;
  const ChestData* record = StoreDataController::Instance().ChestData.Find(row.Id);
  // No record counts as no openings yet, so both cycles show whole. The lengths must be set by
  // now, as ShowLeft subtracts from them.
  ShowLeft(record ? record->guaranteeCount : 0, record ? record->guaranteeBigCount : 0);
  _view->CostStr = row.Cost;
  _view->CostTenStr = CostOfTen(ChestType::Pro);
  _view->PriceStr = row.Price;
  _view->PriceTenStr = PriceOfTen(ChestType::Pro);
  SetBtnInfo();
}

void StoreChestLevel::ShowLeft(int guaranteeCount, int guaranteeBigCount) {
  _view->SetNormalGuaranteeCount(_view->NormalMaxGuaranteeCount - guaranteeCount);
  _view->SetAdvanceGuaranteeCount(_view->AdvanceMaxGuaranteeCount - guaranteeBigCount);
}

void StoreChestLevel::SetBtnInfo() {
  // Each button decides by itself: with 4 keys the single pull shows its key cost and the ten pull
  // its price.
  const int keys = Keys();
  const std::string& single = keys >= 1 ? _view->CostStr : _view->PriceStr;
  const std::string& ten = keys >= kTenPull ? _view->CostTenStr : _view->PriceTenStr;
  // An empty cost leaves the button's icon and text as they were.
  if (!single.empty()) {
    GameTool::SetIconAndTextByCost(_view->normalPriceIcon, _view->normalPriceText, single);
  }
  if (!ten.empty()) {
    GameTool::SetIconAndTextByCost(_view->advancePriceIcon, _view->advancePriceText, ten);
  }
}

void StoreChestLevel::SinglePull() {
  if (!CheckDiamondAndWarn(AmountOf(TopRow().Price), 1)) {
    Request(1);
  }
}

void StoreChestLevel::TenPull() {
  // The price comes from the view, not the table, so Init must have filled it.
  if (!CheckDiamondAndWarn(AmountOf(_view->PriceTenStr), kTenPull)) {
    Request(kTenPull);
  }
}

void StoreChestLevel::Request(int num) {
  // The keys go when the server takes the pull, never before: a refused pull keeps them.
  const ChestGiftRequest request{.chest = ChestType::Pro, .num = num, .useItem = Keys() >= num};
  // Keys count for the whole pull or not at all: with 9 keys a ten pull goes out with useItem
  // false.
  ChestGift::Instance().Open(request, {this, &StoreChestLevel::OnReply}, true);
}

void StoreChestLevel::OnReply(const ChestGiftResult* result) {
  // Without a result the counts, the window and the buttons stay as they are.
  if (!result) {
    return;
  }
  ShowLeft(result->guaranteeCount, result->guaranteeBigCount);
  OpenResultPanel(*result, ChestType::Pro);
  SetBtnInfo();
}

void StoreChestLevel::OpenResultPanel(const ChestGiftResult& result, ChestType type) {
  UIManager::Instance().OpenUI(UIDataInfo::MainUIStoreOpenChest, {_view->_skeletalSkin, result.rewards, type, true});
}

void StoreChestLevel::OnOpen(const ChestInfo& info) {
  // The event carries the chest's type; another chest's counts must not overwrite these.
  if (info.ChestType == ChestType::Pro) {
    ShowLeft(info.GuaranteeCount, info.BigGuaranteeCount);
  }
}

bool StoreChestLevel::CheckDiamondAndWarn(int diamondCount, int needKey) {
  // Either currency is enough, so 0 diamonds with 10 keys pass for a ten pull.
  if (UserManager::Instance().Diamond() >= diamondCount || Keys() >= needKey) {
    return false;
  }
  UITools::ShowResWarning(nullptr, nullptr);
  return true;
}

void StoreChestLevel::ShowDesc(int id) {
  UIManager::Instance().OpenUI(UIDataInfo::ChestProbabilityPop, {id});
}

}  // namespace velmarsk::UI::Store
