/*
 * Runs one gold offer, from picking its state to paying out. Init ties the cell to a table row and
 * the player's record, and has to come before a click or Amount, which read them. RefreshState
 * picks the state from the record's counts and OnClick acts on that state. A free or ad claim
 * raises its count first, then pays through Claim, and the state is picked anew.
 */
#include "Game/UI/Store/ItemGoldShop.h"

#include "Core/Plugins/AdManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Data/Rows/Shop.h"
#include "Engine/UI/Text.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Const/ItemId.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/User/RewardTool.h"
#include "Game/User/UserMainLevelIdleManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kPictures = "Image/Store/";

int64_t GoldOf(const cfg::ShopGold& row) {
  // The row's hours times the gold of one hour: 4 hours at 1500 give 6000. Widening before the
  // product keeps a large income from overflowing int.
  return int64_t{row.IdleTime} * UserMainLevelIdleManager::Instance().GetOneHourIdleGold();
}

/// Records the claim and pays it, at the income of the chapter reached now.
void Claim(UserMainLevelIdle& record, const cfg::ShopGold& row) {
  record.LastReceiveTime = TimerManager::TimeStampMil();
  // OnClick raises FreeNum or AdNum before it gets here, so this save comes after both the count
  // and the time have changed.
  UserMainLevelIdleManager::Instance().Save();
  TReward reward;
  // The amount is passed as an int, so a larger one is cut to the greatest int instead of
  // wrapping.
  reward.resource[ResourceType::Gold] =
      static_cast<int>(std::min<int64_t>(GoldOf(row), std::numeric_limits<int>::max()));
  RewardTool::Reward(reward, kShowReward);
}

}  // namespace

void ItemGoldShop::OnBase() {
  _view->OnClickAction = {this, &ItemGoldShop::OnClick};
}

void ItemGoldShop::Init(const cfg::ShopGold& row) {
  _row = &row;
  _record = UserMainLevelIdleManager::Instance().GetUserMainLevelIdle(row.Id);
  RefreshGoldNum();
  RefreshState();
}

int64_t ItemGoldShop::Amount() const {
  return GoldOf(*_row);
}

int ItemGoldShop::Price() const {
  const std::vector<int> cost = GameTool::ConvertStringTo1DArray1(_row->Cost);
  return cost.size() > 1 ? cost[1] : throw Error("TbShopGold {} has no price in diamonds", _row->Id);
}

void ItemGoldShop::RefreshGoldNum() const {
  _view->NumText->SetText(std::to_string(Amount()));
  UITools::SetIconSprite(_view->Icon, fmt::format("{}{}", kPictures, _row->Icon));
}

void ItemGoldShop::RefreshState() {
  // With FreeTimes 1 and AdTimes 2, the first claim is free, the next two take an ad and later
  // ones cost diamonds.
  if (_record->FreeNum < _row->FreeTimes) {
    _state = State::Free;
  } else if (_record->AdNum < _row->AdTimes) {
    _state = State::AD;
  } else {
    _state = State::Buy;
  }
  RefreshPrice();
}

void ItemGoldShop::RefreshPrice() const {
  _view->FreeNode->SetActive(_state == State::Free);
  _view->AdNode->SetActive(_state == State::AD);
  _view->PriceNode->SetActive(_state == State::Buy);
  // Price is read only in this state, so a row without a price does not throw while it is still
  // free or for an ad.
  if (_state == State::Buy) {
    _view->PriceText->SetText(std::to_string(Price()));
  } else if (_state == State::AD) {
    _view->AdText->SetTextArguments(_row->AdTimes - _record->AdNum);
  }
}

void ItemGoldShop::OnClick() {
  switch (_state) {
    case State::Buy: {
      UserManager& user = UserManager::Instance();
      const int price = Price();
      if (user.Diamond() < price) {
        return;
      }
      user.SetDiamond(user.Diamond() - price);
      Grant();
      break;
    }
    case State::AD: {
      // The claim is the player's even if the page has gone by the time the ad ends.
      const auto record = _record;
      // The copies keep the claim on the offer that was tapped, even if Init gives the cell
      // another row during the ad.
      const cfg::ShopGold* row = _row;
      const Action redraw = {this, &ItemGoldShop::RefreshState};
      AdManager::Instance().ShowRewardedAd(AdTypeId::StoreGoldShop, {kForever, [record, row, redraw] {
                                                                       ++record->AdNum;
                                                                       Claim(*record, *row);
                                                                       redraw();
                                                                     }});
      break;
    }
    case State::Free:
      ++_record->FreeNum;
      Grant();
      break;
  }
}

void ItemGoldShop::Grant() {
  Claim(*_record, *_row);
  RefreshState();
}

}  // namespace velmarsk
