#pragma once

#include <cstdint>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Hanging/HangingDataController.h"

namespace velmarsk {

class ItemPropBase;
class Text;
class TextPlus;

namespace UI::Hanging {

/// The patrol window: how long the patrol has run, what it has earned so far, its hourly rates, and the claim.
/// Times are in whole seconds.
class PatrolEarningsPopBase : public BaseUI {
 public:
  static constexpr int64_t kHour = 3600;
  static constexpr int64_t kMinute = 60;

  /// Shows the patrol time, capped at `MaxHangTime`, and refreshes the estimate and the rates as they change.
  void UpdateHangingTime(int64_t seconds);
  /// One cell for each earning of the patrol time so far that is not 0.
  void UpdateReward();
  /// The claim button shows once the cool-down is over; meanwhile the waiting button counts it down.
  void CoolDown(int seconds);
  /// Starts the shown patrol over.
  void Reset();

  int64_t HangingTime() const { return _hangingTime; }
  void SetHangingTime(int64_t seconds) { UpdateHangingTime(seconds); }
  int CDTime() const { return _cdTime; }
  void SetCDTime(int seconds) { CoolDown(seconds); }

  void ClickFastPatrol() { OnClickFastPatrol(); }
  void ClickReceive() { OnClickReceive(); }
  void Init() { OnInit(); }

  Ref<TextPlus> _hangingTimeText;
  Ref<ItemPropBase> Prefab;
  Ref<GameObject> Content;
  Ref<GameObject> NormalBtn;
  Ref<GameObject> WaitBtn;
  Ref<GameObject> QuickBtn;
  Ref<GameObject> DayTimeBg;
  Ref<GameObject> NightBg;
  Ref<TextPlus> GoldRewardText;
  Ref<TextPlus> ExpRewardText;
  Ref<Text> CoolDownText;
  /// Stands in the estimate while it is empty.
  Ref<GameObject> EmptyTip;

  int64_t MaxHangTime = 0;
  int64_t FastGetRewardTime = 0;
  // An hour's worth each, whatever the names say.
  RewardItemData GoldRewardPerMinute;
  RewardItemData ExpRewardPerMinute;
  RewardItemData DnaRewardPerMinute;
  RewardItemData PaperRewardPerMinute;
  RewardItemData EquipRewardPerMinute;

  Action OnClickFastPatrol;
  Action OnClickReceive;
  Action OnInit;

  /// The whole minutes and hours of the patrol time at the last redraw.
  int64_t LastMinutes = 0;
  int64_t LastHours = 0;

 private:
  void ShowRates() const;

  int64_t _hangingTime = 0;
  int _cdTime = 0;
  /// The tens of minutes that the estimate shows; -1 before the first.
  int64_t _estimatedTens = -1;

  TEMPLATE_FIELDS(PatrolEarningsPopBase, BaseUI, _hangingTimeText, Prefab, Content, NormalBtn, WaitBtn, QuickBtn,
                  DayTimeBg, NightBg, GoldRewardText, ExpRewardText, CoolDownText, EmptyTip, ClickFastPatrol,
                  ClickReceive, Init)
};

}  // namespace UI::Hanging
}  // namespace velmarsk
