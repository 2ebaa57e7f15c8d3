/*
 * Runs a pull of the reels from the lever to the payout. OnEnabled sets the reels up after a
 * delay; a pull then copies the timings into SimulateTimes, which OnUpdate counts down frame by
 * frame, each reel on its own. A reel that ends adds its icon to Result. Once all have ended,
 * DisPlayReward shows a row for each icon, raises the gold and clears both lists. IsEnd is false
 * from the pull until the gold is raised, which keeps ResetDisplay from closing the window on an
 * unpaid pull.
 */
#include "Game/UI/BattleChest/SlotMachineBase.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Routines.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/BattleChest/BattlePauseHold.h"
#include "Game/UI/BattleChest/SlotMachineScrollView.h"

namespace velmarsk {
namespace {

/// Payout rates per 10000 of the gold base, by icon: r|r|r.
constexpr int kRates = 514;
/// Multipliers of three alike, by icon: m|m|m.
constexpr int kMultipliers = 515;
constexpr float kSetUpSeconds = 0.2f;
constexpr float kStopSeconds = 0.2f;
constexpr float kRateScale = 10000;

std::vector<int> ConfigInts(int id) {
  return GameTool::ConvertStringTo1DArray1(GameTool::GetDataConfig<std::string>(id));
}

// Throws when the configured list is shorter than the icon needs, so a gap in the tuning names its
// config id instead of reading past the end.
int At(const std::vector<int>& values, int index, int configId) {
  if (index < 0 || index >= std::ssize(values)) {
    throw Error("TbDataConfig {}: no value for icon {}", configId, index);
  }
  return values[static_cast<size_t>(index)];
}

// An empty result is not alike: all_of alone would say true, and the callers go on to read
// front().
bool AllAlike(const std::vector<int>& result) {
  return !result.empty() && std::ranges::all_of(result, [&](int icon) { return icon == result.front(); });
}

}  // namespace

void SlotMachineBase::OnAwake() {
  BaseUI::OnAwake();
  SetNodeDoubleActive(false);
  // The ad doubles a payout, so it waits for one.
  SetButtonDoubleAdActive(false);
}

void SlotMachineBase::OnShow() {
  BaseUI::OnShow();
  // The first parameter is the number of pulls; without it the count stays as it was.
  if (const int* times = Para.Find<int>(0)) {
    _simulateTimes = *times;
  }
}

void SlotMachineBase::OnEnabled() {
  BaseUI::OnEnabled();
  SetOnUpdateAction({this, &SlotMachineBase::OnUpdate});
  ExecuteAfter(kSetUpSeconds, {this, &SlotMachineBase::Init});
}

void SlotMachineBase::ExecuteAfter(float seconds, Action action) {
  StartRoutine(ExecuteAfterCoroutine(seconds, std::move(action)));
}

Task<> SlotMachineBase::ExecuteAfterCoroutine(float seconds, Action action) {
  // At zero or less the action runs without any wait.
  if (seconds > 0) {
    co_await Wait::Frame();
    co_await Wait::Frame();
    co_await Wait::RealSeconds(seconds);
  }
  action();
}

void SlotMachineBase::Init() {
  // First, because the reels are sized from the icons that the tuning supplies. Five icons give
  // ten positions, one for each entry of Weight.
  OnInitData();
  for (const Ref<SlotMachineScrollView>& reel : Adapters) {
    reel->ChangeItemsCountWithChecks(2 * static_cast<int>(NormalIcons.size()));
    reel->friction = 0;
  }
  _isSetUp = true;
}

void SlotMachineBase::OnUpdate() {
  if (Simulating) {
    Simulate();
  }
}

void SlotMachineBase::SimulateSlotMachine() {
  // A pull before the set-up is dropped silently. The refusals below show a tip; none of them uses
  // up a pull.
  if (!_isSetUp) {
    return;
  }
  if (Simulating || _simulateTimes <= 0) {
    UITools::ShowWarningTip("error_tips_ins_prop");
    return;
  }
  --_simulateTimes;
  m_animator->Trigger(Pull);
  // Copies, because the phases count down in place and the next pull needs the full times again.
  // Each entry must have a reel in Adapters, or at() throws once its start phase is over.
  for (const RotateTime& time : RotateTimes) {
    SimulateTimes.push_back(time.Clone());
  }
  Simulating = true;
  IsEnd = false;
}

// Whole milliseconds, rounded down: a frame of 0.0167 s counts as 16.
int SlotMachineBase::FrameMilliseconds() {
  return TruncateToInt(Time::Delta() * 1000);
}

// Moves each reel on by at most one phase a frame; time left over from a phase is not carried into
// the next.
void SlotMachineBase::Simulate() {
  for (size_t reel = 0; reel < SimulateTimes.size(); ++reel) {
    switch (SimulateTimes[reel].State) {
      case State::Start:
        UpdateStartState(reel);
        break;
      case State::Blur:
        UpdateBlurState(reel);
        break;
      case State::Clear:
        UpdateClearState(reel);
        break;
      case State::End:
        break;
    }
  }
  // Simulating goes false in the same frame, so the payout starts once for a pull.
  if (std::ranges::all_of(SimulateTimes, [](const RotateTime& time) { return time.State == State::End; })) {
    StartRoutine(DisPlayReward());
    Simulating = false;
  }
}

void SlotMachineBase::UpdateStartState(size_t reel) {
  RotateTime& time = SimulateTimes[reel];
  time.StartTime -= FrameMilliseconds();
  if (time.StartTime > 0) {
    return;
  }
  Adapters.at(reel)->SetViewData(BlurIcons);
  Adapters[reel]->SetReelSpeed(static_cast<float>(BlurSpeed));
  time.State = State::Blur;
}

// Ends the phase on the first frame that brings the time to zero or below: 30 ms with frames of 16
// go 14, then -2. The sharp icons return here, before the reel stops. An EndTime of 0 skips the
// slowing phase and stops the reel at once.
void SlotMachineBase::UpdateBlurState(size_t reel) {
  RotateTime& time = SimulateTimes[reel];
  time.BlurTime -= FrameMilliseconds();
  if (time.BlurTime > 0) {
    return;
  }
  Adapters.at(reel)->SetViewData(NormalIcons);
  if (time.EndTime != 0) {
    Adapters[reel]->SetReelSpeed(static_cast<float>(NormalSpeed));
    time.State = State::Clear;
  } else {
    StopReel(reel);
    time.State = State::End;
  }
}

void SlotMachineBase::UpdateClearState(size_t reel) {
  RotateTime& time = SimulateTimes[reel];
  time.EndTime -= FrameMilliseconds();
  if (time.EndTime > 0) {
    return;
  }
  StopReel(reel);
  time.State = State::End;
}

// Each icon stands at two positions, so the second half folds back: with 5 icons, position 7 is
// icon 2. The reel glides to the position itself, while Result keeps the icon.
void SlotMachineBase::StopReel(size_t reel) {
  const int position = RandomIconIndex();
  const int icons = static_cast<int>(NormalIcons.size());
  Result.push_back(position >= icons ? position - icons : position);
  Adapters.at(reel)->StopAt(position, kStopSeconds);
}

// Walks the running sum until it passes the draw. Weights 10, 20, 30 give position 0 for a draw of
// 9 and position 1 for 10. TotalWeight should be the sum of Weight; a draw that no sum passes
// gives position 0.
int SlotMachineBase::RandomIconIndex() const {
  const int drawn = Random::Shared().Range(0, TotalWeight);
  int sum = 0;
  for (size_t position = 0; position < Weight.size(); ++position) {
    sum += Weight[position];
    if (sum > drawn) {
      return static_cast<int>(position);
    }
  }
  return 0;
}

// Gives 0 when neither id has a row. A row with an empty GoldBase also gives 0 and does not lead
// to the second lookup.
int SlotMachineBase::GoldBase() {
  const FightManager& fight = FightManager::Instance();
  const auto& chapters = Tables().TBPlayLevelMain;
  // A hard level or a challenge has no chapter row of its own id: then the chapter it was started from counts.
  const cfg::PlayLevelMain* row = chapters.GetOrDefault(fight.BattleId());
  if (!row) {
    row = chapters.GetOrDefault(fight.FightParam.TableId);
  }
  return row && !row->GoldBase.empty() ? GameTool::ParseInt(row->GoldBase) : 0;
}

// The product is taken in 64 bits, as base times rate can exceed an int. A base of 1000 at rate
// 2500 gives 250.
int SlotMachineBase::IconShare(int64_t base, int rate) {
  return TruncateToInt(static_cast<float>(base * rate) / kRateScale);
}

// Rounds down once, after the sum, so the total can exceed the rows added up: three different
// icons worth 166.5 each show 166 a row, 498 together, but pay 499. Needs Result as the reels left
// it, before ResetState.
int SlotMachineBase::GetResult() const {
  const int64_t base = GoldBase();
  const std::vector<int> rates = ConfigInts(kRates);
  float sum = 0;
  for (const int icon : Result) {
    sum += static_cast<float>(base * At(rates, icon, kRates)) / kRateScale;
  }
  if (AllAlike(Result)) {
    sum *= static_cast<float>(At(ConfigInts(kMultipliers), Result.front(), kMultipliers));
  }
  return TruncateToInt(sum);
}

Task<> SlotMachineBase::DisPlayReward() {
  co_await Wait::Seconds(beforeShow);
  const int64_t base = GoldBase();
  const std::vector<int> rates = ConfigInts(kRates);
  showPanel->SetActive(true);
  RewardItemList.clear();
  for (const int icon : Result) {
    const Ref<RewardItem> row = Instantiate(RewardPrefab, Content);
    row->Object().SetActive(true);
    // The row shows the plain share; the multiplier appears only in the title and in the total.
    row->Init(NormalIcons.at(static_cast<size_t>(icon)), IconShare(base, At(rates, icon, kRates)));
    row->SetNodeDoubleActive(false);
    RewardItemList.push_back(row);
    co_await Wait::Seconds(itemShowInterval);
  }
  if (AllAlike(Result)) {
    TitleText->SetText("SlotMachine_desc_2",
                       GameTool::ConvertStringTo1DArray1WithString(GameTool::GetDataConfig<std::string>(kMultipliers))
                           .at(static_cast<size_t>(Result.front())));
    Title->SetActive(true);
  }
  // Three alike or not, the way out opens with the payout.
  if (ContinueText) {
    ContinueText->SetActive(true);
  }
  if (BtnChestPopClose) {
    BtnChestPopClose->interactable = true;
  }
  // The total is taken before ResetState empties Result, and IsEnd turns true only after the gold
  // is raised.
  GetCoinResult = GetResult();
  GoldUpdate();
  IsEnd = true;
  SetButtonDoubleAdActive(GetCoinResult > 0);
  ResetState();
}

void SlotMachineBase::ResetState() {
  SimulateTimes.clear();
  Result.clear();
}

void SlotMachineBase::GoldUpdate() const {
  EventCenter::Instance().Emit<int>(EventId::GoldCoinUpdate, GetCoinResult);
}

void SlotMachineBase::SetNodeDoubleActive(bool active) const {
  // ResetDisplay destroys the rows but leaves their entries in the list, so each is checked first.
  for (const Ref<RewardItem>& row : RewardItemList) {
    if (row) {
      row->SetNodeDoubleActive(active);
    }
  }
}

void SlotMachineBase::SetButtonDoubleAdActive(bool active) const {
  ButtonDoubleAd->SetActive(active);
}

void SlotMachineBase::ResetDisplay() {
  // Also refuses when the window has not paid a pull yet.
  if (!IsEnd) {
    return;
  }
  showPanel->SetActive(false);
  Title->SetActive(false);
  BtnChestPopClose->interactable = false;
  ContinueText->SetActive(false);
  UITools::DestroyAllChildren(Content);
  // Closed first, so that a window waiting behind this one opens and keeps the battle paused.
  UIManager::Instance().CloseUI(UIDataInfo::SlotMachine);
  BattlePauseHold::Release(UIDataInfo::SlotMachine);
}

}  // namespace velmarsk
