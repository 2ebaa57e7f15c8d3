/*
 * Feeds the slot machine's view from four tuning constants and pays its gold again after a
 * rewarded ad. OnStart binds the view's callbacks and pauses the battle; InitData fills the icons,
 * weights, timings and speeds that the view holds; OnButtonDoubleAdClick reads the result back
 * from the view. _adPaid is shared with the ad's callback, so it lasts even if the window closes
 * first.
 */
#include "Game/UI/BattleChest/SlotMachine.h"

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/AdManager.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Fight/FightManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

/// The icons: sharp|blurred,... under Image/BattleSkill/.
constexpr int kIcons = 510;
/// The reels' phases in milliseconds: start|blur|end,... one entry a reel.
constexpr int kTimes = 511;
/// Reel speeds: blurred|normal.
constexpr int kSpeeds = 512;
/// Draw weights of the icons: w|w|w.
constexpr int kWeights = 513;

constexpr size_t kPhases = 3;

std::string Config(int id) {
  return GameTool::GetDataConfig<std::string>(id);
}

}  // namespace

void SlotMachine::OnStart() {
  _view->OnInitData = {this, &SlotMachine::InitData};
  _view->OnButtonDoubleAdClick = {this, &SlotMachine::OnButtonDoubleAdClick};
  FightManager::Instance().PauseFight();
}

void SlotMachine::InitData() {
  const auto icons = GameTool::ConvertStringTo2DStringList(Config(kIcons));
  const GameTool::IntRows times = GameTool::ConvertStringTo2DArray1(Config(kTimes));
  const std::vector<int> weights = GameTool::ConvertStringTo1DArray1(Config(kWeights));
  const std::vector<int> speeds = GameTool::ConvertStringTo1DArray1(Config(kSpeeds));
  // Tested before the view is touched, and needed for the indexing below. With 3 icons, 3 timings
  // and 3 weights are enough; further ones are not read.
  if (times.size() < icons.size() || weights.size() < icons.size() || speeds.size() < 2) {
    throw Error("TbDataConfig {} to {}: {} icons need as many timings and weights, and two speeds", kIcons, kWeights,
                icons.size());
  }
  // Emptied first, so that a repeated call does not append to the earlier lists.
  _view->NormalIcons.clear();
  _view->BlurIcons.clear();
  _view->Weight.clear();
  _view->RotateTimes.clear();
  for (size_t i = 0; i < icons.size(); ++i) {
    if (icons[i].size() < 2 || times[i].size() < kPhases) {
      throw Error("TbDataConfig {} or {}: entry {} is incomplete", kIcons, kTimes, i);
    }
    _view->NormalIcons.push_back(UITools::GetIconSprite("Image/BattleSkill/" + icons[i][0]));
    _view->BlurIcons.push_back(UITools::GetIconSprite("Image/BattleSkill/" + icons[i][1]));
    // Each weight goes in twice, so entries 2i and 2i+1 belong to icon i. Weights 5, 3, 2 become
    // 5, 5, 3, 3, 2, 2 with a TotalWeight of 20; the first icon's share stays one half, 10 of 20.
    _view->Weight.push_back(weights[i]);
    _view->Weight.push_back(weights[i]);
    _view->RotateTimes.push_back({.StartTime = times[i][0], .BlurTime = times[i][1], .EndTime = times[i][2]});
  }
  // The constant names the blurred speed first: 900|300 gives a BlurSpeed of 900 and a NormalSpeed
  // of 300.
  _view->NormalSpeed = speeds[1];
  _view->BlurSpeed = speeds[0];
  _view->TotalWeight = 0;
  for (const int weight : _view->Weight) {
    _view->TotalWeight += weight;
  }
}

void SlotMachine::OnButtonDoubleAdClick() {
  if (!_view->IsEnd || *_adPaid) {
    return;
  }
  // Copied now, because the window may be gone when the ad ends.
  const int gold = _view->GetCoinResult;
  const Ref<SlotMachineBase> view = _view;
  // Owned by the battle's canvas, which goes with the battle scene. A cancelled ad may be tried again, and the flag
  // keeps a second request from paying twice.
  const Lifetime battle = FightManager::Instance().BattleUICanvas;
  const Action paid = {battle, [gold, view, isPaid = _adPaid] {
                         // The exchange sets the flag and tells whether it was set already: of two
                         // finished requests the first pays and the second returns.
                         if (std::exchange(*isPaid, true)) {
                           return;
                         }
                         EventCenter::Instance().Emit<int>(EventId::GoldCoinUpdate, gold);
                         // The gold is paid even when the window has closed; only the doubled mark
                         // and the button need the view.
                         if (view) {
                           view->SetNodeDoubleActive(true);
                           view->SetButtonDoubleAdActive(false);
                         }
                       }};
  AdManager::Instance().ShowRewardedAd(AdTypeId::BattleChestGoldDouble, paid);
}

}  // namespace velmarsk
