/*
 * Opens a chest's rewards one by one on an animated figure and can end with a grid of them all.
 * The view half is a state machine, Idle to OpenIng to Opened and back, moved by NextState on taps
 * and by OnOpenComplete when the clip ends by itself. The logic half feeds it: rewards wait in the
 * view's Result, and RevealNext moves each to showData. A reward has to be taken out and put into
 * its cell before NextState starts the clip, since ShowInfo takes an empty Result to mean the last
 * one.
 */
#include "Game/UI/Store/MainUIStoreOpenChest.h"

#include <fmt/core.h>

#include "Core/Event/EventCenter.h"
#include "Core/Sound/SoundManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/LocalManager.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/Tools/UITools.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Store {
namespace {

/// Ids up to this are resources.
constexpr int kLastResource = 100;
constexpr std::string_view kItemQualities = "1";
constexpr std::string_view kOpenSound = "Audio/chest_open";

}  // namespace

// The view

void ItemShowBase::Init(const std::vector<ItemPropData>& data) {
  for (const ItemPropData& entry : data) {
    const Ref<ItemPropBase> cell = Instantiate(_itemPrefab, _content);
    cell->Object().SetActive(true);
    cell->OnUpdateView(entry.id, entry.count);
  }
}

// Each start gets the next number, and the end callback carries its own copy. If the opening is
// pass 2 and a tap cuts it short, currentTrackEntry is 0 and pass 3 plays; a late end of pass 2 no
// longer matches, and OnOpenComplete drops it.
int MainUIStoreOpenChestBase::Play(std::string_view clip, bool loop, bool watchEnd) {
  const int pass = ++_passes;
  Action onComplete;
  if (watchEnd) {
    onComplete = {this, [this, pass] { OnOpenComplete(pass); }};
  }
  SkeletonGraphic->Play(clip, loop, onComplete);
  return pass;
}

int MainUIStoreOpenChestBase::SetIdle(bool loop) {
  return Play(_idle, loop, false);
}

int MainUIStoreOpenChestBase::SetOpen(bool loop) {
  return Play(_open, loop, true);
}

int MainUIStoreOpenChestBase::SetOpenIdle(bool loop) {
  return Play(_openIdle, loop, false);
}

void MainUIStoreOpenChestBase::Init(std::string_view skinName) {
  if (!SkeletonGraphic->Wear({std::string(skinName)}).empty()) {
    throw Error("the chest's figure has no skin '{}'", skinName);
  }
  if (!std::exchange(_listening, true)) {
    SkeletonGraphic->onEvent += {this, &MainUIStoreOpenChestBase::HandleEvent};
  }
}

void MainUIStoreOpenChestBase::NextState() {
  switch (CurrentState) {
    case ChestAnimationState::Idle:
      if (CanOpen) {
        CanOpen = false;
        CurrentState = ChestAnimationState::OpenIng;
        currentTrackEntry = SetOpen(false);
        SoundManager::Instance().PlayEffect(kOpenSound);
      }
      break;
    case ChestAnimationState::OpenIng:
      // A tap during the clip cuts it short. The clip's event may not have come yet, so the reward
      // is shown here.
      CurrentState = ChestAnimationState::Opened;
      currentTrackEntry = 0;
      ShowInfo();
      SetOpenIdle(true);
      break;
    case ChestAnimationState::Opened:
      // This only resets; it takes a second call to open again, which CanOpen now allows.
      CurrentState = ChestAnimationState::Idle;
      CanOpen = true;
      Reset();
      SetIdle(true);
      break;
  }
}

void MainUIStoreOpenChestBase::OnOpenComplete(int trackEntry) {
  if (trackEntry != currentTrackEntry || CurrentState != ChestAnimationState::OpenIng) {
    return;
  }
  currentTrackEntry = 0;
  // The reward is not shown here: that is left to the clip's own event.
  CurrentState = ChestAnimationState::Opened;
  SetOpenIdle(true);
}

void MainUIStoreOpenChestBase::HandleEvent(std::string_view name) {
  if (name == _skeletalEvent) {
    ShowInfo();
  }
}

void MainUIStoreOpenChestBase::ShowInfo() {
  Reward->Object().SetActive(true);
  SetQuality(true);
  SetRewardName(true);
  // Until the last reward the offer stays off, as Reset left it; for ChestType::Advance it is
  // never turned on here.
  if (ChestType != ChestType::Advance && Result.empty()) {
    SetBuyBtn(Continue);
  }
}

void MainUIStoreOpenChestBase::Reset() {
  Reward->Object().SetActive(false);
  SetQuality(false);
  SetRewardName(false);
  SetBuyBtn(false);
}

// Just one of the offer and the hint shows, so hiding the offer brings the hint back.
void MainUIStoreOpenChestBase::SetBuyBtn(bool enable) {
  _buyBtn->Object().SetActive(enable);
  SetTips(!enable);
}

void MainUIStoreOpenChestBase::SetTips(bool enable) {
  _tips->SetActive(enable);
}

void MainUIStoreOpenChestBase::SetQuality(bool enable) {
  _qualityText->Object().SetActive(enable);
}

void MainUIStoreOpenChestBase::SetRewardName(bool enable) {
  _rewardText->Object().SetActive(enable);
}

void MainUIStoreOpenChestBase::SetQualityText(std::string_view quality, std::string_view color) {
  _qualityText->SetText(fmt::format("<color=#{}>{}</color>", color, quality));
}

void MainUIStoreOpenChestBase::SetRewardNameText(std::string_view rewardName) {
  _rewardText->SetText(std::string(rewardName));
}

// The logic

void MainUIStoreOpenChest::OnBase() {
  _view->SetIdle(true);
  _view->OnClickBuy = {this, &MainUIStoreOpenChest::Buy};
  _view->CanOpen = true;
  _view->OnClickBack = {this, &MainUIStoreOpenChest::Back};
  _view->OnClickSkip = {this, &MainUIStoreOpenChest::Skip};
}

void MainUIStoreOpenChest::OnStart() {
  _view->Reset();
}

void MainUIStoreOpenChest::OnShow() {
  const Arguments& para = _view->Para;
  // Para holds, by position, the skin, the rewards, the chest's type and whether another purchase
  // may be offered. The offer also needs a single reward and is held back on the player's first
  // opening.
  _view->Result = para.Get<std::deque<ItemPropData>>(1);
  const bool isFirst = LocalStorage::GetOr(LocalStorageId::FirstOpenChest, kPerUser, true);
  _view->Continue = _view->Result.size() == 1 && para.Get<bool>(3) && !isFirst;
  if (isFirst) {
    LocalStorage::SetStorage(LocalStorageId::FirstOpenChest, false, kPerUser);
  }
  _view->Init(para.Get<std::string>(0));
  _view->ChestType = para.Get<UI::Store::ChestType>(2);
  _view->SkipButton->Object().SetActive(_view->Result.size() != 1);
  UpdateBtnInfo();
  // The chest hands over at least one reward.
  if (!_view->Result.empty()) {
    RevealNext();
  }
  _view->NextState();
}

void MainUIStoreOpenChest::RevealNext() {
  const ItemPropData next = _view->Result.front();
  _view->Result.pop_front();
  showData.push_back(next);
  SetItemProp(next.id, next.count);
}

// A tap during the clip only finishes it; a tap after it brings the next reward, or ends. Ten
// rewards lead to the grid and need one more tap to close, while nine close straight from the
// last.
void MainUIStoreOpenChest::Close() {
  const bool opened = _view->CurrentState == ChestAnimationState::Opened;
  if (opened && _view->Result.empty()) {
    if (ChestGift::Instance().InFlight()) {
      return;  // Bought again: the new reward is on its way.
    }
    if (IsEnd || std::ssize(showData) < kGridAfter) {
      UIManager::Instance().CloseUI(UIDataInfo::MainUIStoreOpenChest);
    } else {
      OnEnd();
    }
    return;
  }
  if (opened) {
    RevealNext();
    _view->NextState();
  }
  _view->NextState();
}

void MainUIStoreOpenChest::OnEnd() {
  _view->Chest->SetActive(false);
  _view->ShowBase->Object().SetActive(true);
  _view->ShowBase->Init(showData);
  // Together with the empty Result, this state makes the next tap close the window, and the end of
  // a clip that Skip interrupted is ignored.
  _view->CurrentState = ChestAnimationState::Opened;
  _view->Reset();  // The grid takes the place of the last reward.
  _view->SetTips(false);
  _view->SkipButton->Object().SetActive(false);
  IsEnd = true;
}

void MainUIStoreOpenChest::Skip() {
  if (IsEnd) {
    return;  // The grid is there already.
  }
  // Skip goes to the grid whatever the count, so three rewards give a grid of three.
  while (!_view->Result.empty()) {
    showData.push_back(_view->Result.front());
    _view->Result.pop_front();
  }
  OnEnd();
}

void MainUIStoreOpenChest::SetItemProp(int id, int count) {
  // Id 100 is looked up in TbRes and 101 in TbItem, so one of the two pointers is set and the
  // other is null.
  const bool isItem = id > kLastResource;
  const cfg::Item* item = isItem ? &Tables().TbItem[id] : nullptr;
  const cfg::Res* res = isItem ? nullptr : &Tables().TbRes[id];
  const int quality = item ? item->Quality : res->Quality;
  const std::string& name = item ? item->Name : res->Name;
  _view->Reward->OnUpdateView(id, count);
  const cfg::CommonQuality* row = Tables().TbCommonQuality.Get(std::string(kItemQualities), quality);
  if (!row) {
    throw Error("TbCommonQuality has no quality {} of items", quality);
  }
  _view->SetQualityText(LocalManager::GetText(row->Name), row->Color);
  _view->SetRewardNameText(LocalManager::GetText(name));
}

void MainUIStoreOpenChest::UpdateBtnInfo() {
  const cfg::ShopChest& row = Tables().TbShopChest[RowIdOf(_view->ChestType)];
  // BuyRequest makes the same test, so the cost shown matches the way it pays: by key while there
  // is at least one, else in diamonds.
  const std::string& cost = KeyCountOf(_view->ChestType) >= 1 ? row.Cost : row.Price;
  if (!cost.empty()) {
    GameTool::SetIconAndTextByCost(_view->priceIcon, _view->priceText, cost);
  }
}

void MainUIStoreOpenChest::Buy() {
  _view->Reset();
  BuyRequest();
}

void MainUIStoreOpenChest::BuyRequest() {
  // The offer can show before the clip has ended; finishing the clip first lets the reply find the
  // chest opened.
  if (_view->CurrentState != ChestAnimationState::Opened) {
    _view->NextState();
  }
  const ChestType chest = _view->ChestType;
  const bool useItem = KeyCountOf(chest) >= 1;
  if (!useItem) {
    const int price = AmountOf(Tables().TbShopChest[RowIdOf(chest)].Price);
    if (UserManager::Instance().Diamond() < price) {
      UITools::ShowResWarning({this, &MainUIStoreOpenChest::Close}, {this, &MainUIStoreOpenChest::Close});
      return;
    }
  }
  const ChestGiftRequest request{.chest = chest, .num = 1, .useItem = useItem};
  // On false, what Buy has hidden is shown again at once.
  if (!ChestGift::Instance().Open(request, {this, &MainUIStoreOpenChest::OnBuyReply}, false)) {
    _view->ShowInfo();
  }
}

void MainUIStoreOpenChest::OnBuyReply(const ChestGiftResult* result) {
  if (!result) {
    _view->ShowInfo();  // The last reward stays, and so does the offer.
    return;
  }
  _view->Result = result->rewards;
  // From Opened it takes two steps to open again, through Idle, so NextState runs here and once
  // more below.
  if (_view->CurrentState == ChestAnimationState::Opened) {
    const ItemPropData next = _view->Result.front();
    _view->Result.pop_front();
    SetItemProp(next.id, next.count);
    _view->NextState();
  }
  _view->NextState();
  EventCenter::Instance().Emit<ChestInfo>(EventId::CHEST_OPEN, {.ChestType = _view->ChestType,
                                                                .BigGuaranteeCount = result->guaranteeBigCount,
                                                                .GuaranteeCount = result->guaranteeCount});
  UpdateBtnInfo();
}

}  // namespace velmarsk::UI::Store
