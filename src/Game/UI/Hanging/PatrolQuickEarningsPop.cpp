/*
 * Multiplies the chapter's hourly rates by the configured patrol length, shows the results as
 * cells, and passes the two purchase clicks to HangingDataController. The remaining counts are
 * copied from that controller in OnBase and again when OnQuickPatrolled fires; this window never
 * counts them down itself. After such an update it closes if both are 0, and then emits
 * QUICK_RAPID_UPDATE.
 */
#include "Game/UI/Hanging/PatrolQuickEarningsPop.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Hanging/HangingDataController.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Hanging {
namespace {

constexpr int kQuickPatrolLength = 203;
constexpr int kQuickPatrolPrices = 205;
constexpr int kSecondsPerHour = 3600;
constexpr std::string_view kRemainKey = "common_ui_remain";

HangingDataController& Patrol() {
  return HangingDataController::Instance();
}

/// An "id|amount per hour" cell, the amount read whole; none when it does not say.
std::optional<ItemPropData> RateOf(std::string_view cell) {
  // "7|120" gives id 7 at 120 an hour; a cell with fewer than two numbers gives none, and parts[1]
  // is not touched.
  const std::vector<int> parts = GameTool::ConvertStringTo1DArray1(cell);
  return parts.size() < 2 ? std::nullopt : std::optional(ItemPropData{parts[0], parts[1]});
}

}  // namespace

void PatrolQuickEarningsPopBase::UpdateADTimes(int times) {
  // The count is kept as well as shown, because CheckClose reads it back from the view.
  _canWatchADTimes = times;
  ADBtn->SetActive(times > 0);
}

void PatrolQuickEarningsPopBase::UpdateBuyTimes(int times) {
  _canBuyTimes = times;
  RemainBuyTimesText->SetText(kRemainKey, times);
  PowerBtn->SetActive(times > 0);
}

void PatrolQuickEarningsPop::OnBase() {
  _view->OnClickClose = {this, &PatrolQuickEarningsPop::ClickClose};
  _view->OnClickAD = {this, &PatrolQuickEarningsPop::ClickAD};
  _view->OnClickPower = {this, &PatrolQuickEarningsPop::ClickPower};
  _view->UpdateADTimes(Patrol().ADTimes);
  _view->UpdateBuyTimes(Patrol().BuyTimes);
  Init();
}

void PatrolQuickEarningsPop::OnEnabled() {
  // Must be paired with the removal in OnDisabled, so that replies reach the window only while it
  // is enabled.
  Patrol().OnQuickPatrolled += {this, &PatrolQuickEarningsPop::CallBack};
}

void PatrolQuickEarningsPop::OnDisabled() {
  Patrol().OnQuickPatrolled -= {this, &PatrolQuickEarningsPop::CallBack};
}

void PatrolQuickEarningsPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::PatrolQuickEarningsPop);
}

void PatrolQuickEarningsPop::Init() {
  // Whole hours only: 7200 seconds give 2, 5400 give 1, and less than 3600 gives 0, which leaves
  // the window without cells.
  const int hours = GameTool::GetDataConfig<int>(kQuickPatrolLength) / kSecondsPerHour;
  const std::vector<int> prices =
      GameTool::ConvertStringTo1DArray1(GameTool::GetDataConfig<std::string>(kQuickPatrolPrices));
  // Only the first price is shown, or "x0" when the list is empty.
  _view->CostText->SetText(fmt::format("x{}", prices.empty() ? 0 : prices.front()));

  std::vector<ItemPropData> earnings;
  // A chapter without a row in the table shows no earnings.
  if (const cfg::BattleLevelMainIdle* rates =
          Tables().TbBattleLevelMainIdle.GetOrDefault(UserManager::Instance().Chapter())) {
    // Experience has a fixed id and a plain number as its rate, so it skips RateOf.
    for (const std::optional<ItemPropData> rate :
         {RateOf(rates->IdleGold), std::optional(ItemPropData{ItemId::Exp, rates->IdleExp}), RateOf(rates->IdleDna),
          RateOf(rates->IdlePaper), RateOf(rates->IdleEqu)}) {
      if (rate && rate->count * hours != 0) {
        earnings.push_back({rate->id, rate->count * hours});
      }
    }
  }
  for (const ItemPropData& earning : earnings) {
    // Content is not emptied first, so each further Init would add the cells once more.
    const Ref<ItemPropBase> cell = Instantiate(_view->Prefab, _view->Content);
    cell->Object().SetActive(true);
    cell->OnUpdateView(earning.id, earning.count);
  }
}

void PatrolQuickEarningsPop::ClickPower() {
  Patrol().BuyQuickPatrol();
}

void PatrolQuickEarningsPop::ClickAD() {
  Patrol().WatchQuickPatrolAd();
}

void PatrolQuickEarningsPop::ClickClose() {
  Close();
}

void PatrolQuickEarningsPop::CallBack() {
  // Both counts must be refreshed before CheckClose, which would otherwise decide on the old ones.
  _view->UpdateBuyTimes(Patrol().BuyTimes);
  _view->UpdateADTimes(Patrol().ADTimes);
  CheckClose();
}

void PatrolQuickEarningsPop::CheckClose() {
  if (_view->CanBuyTimes() == 0 && _view->CanWatchADTimes() == 0) {
    Close();
    EventCenter::Instance().Emit(EventId::QUICK_RAPID_UPDATE);
  }
}

}  // namespace velmarsk::UI::Hanging
