#pragma once

#include <cstdint>
#include <string>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Button;
class RedDot;
class Skeleton;
class Text;
class TextPlus;

namespace UI::Store {

/// One chest of the chest row: its keys, a free opening after an ad on a cool-down, the open button and the openings
/// left until the guaranteed reward. Chest decides what it shows.
class ChestBase : public ComponentBase {
 public:
  void SetKeyNum(int num);
  int KeyNum() const { return _keyNum; }
  /// Shows seconds left until the next free opening.
  void SetRemainTimeText(int64_t remainTime);
  /// The ad button, or else the countdown.
  void SetAdButton(bool enable);
  void SetFree(bool isFree);
  bool Free() const { return _free; }
  /// 0 shows as the whole cycle.
  void UpdateGuaranteeCount(int value);
  int GuaranteeCount() const { return _guaranteeCount; }
  void SetOpenButton(bool enable, bool ownKey);
  void SetLastRewardText(int lastReward);

  void ClickADBtn() { OnClickADBtn(); }
  void ClickOpenBtn() { OnClickOpenBtn(); }

  /// The skin of the chest's figure, which the opening window wears too.
  std::string _skeletalSkin;
  Ref<velmarsk::Skeleton> _skeletonGraphic;
  Ref<Button> _adBtn;
  Ref<Button> _openBtn;
  Ref<TextPlus> _lastRewardText;
  Ref<TextPlus> _remainTimeText;
  Ref<Text> _keyNumText;
  /// What the open button shows with a key, and in its place without one.
  Ref<GameObject> _ownKey;
  Ref<GameObject> _notOwnKey;
  /// The diamonds of an opening without a key.
  OptionalRef<Text> _priceText;
  /// The normal chest, which may be bought with diamonds and opens ten at once with ten keys; else the advanced one.
  bool CanBuy = false;
  Ref<velmarsk::RedDot> RedDot;
  /// Seconds until the next free opening.
  int64_t RemainTime = 0;
  int MaxGuaranteeCount = 0;

  Action OnClickADBtn;
  Action OnClickOpenBtn;

 private:
  bool _free = false;
  int _keyNum = 0;
  int _guaranteeCount = 0;

  TEMPLATE_FIELDS(ChestBase, ComponentBase, _skeletalSkin, _skeletonGraphic, _adBtn, _openBtn, _lastRewardText,
                  _remainTimeText, _keyNumText, _ownKey, _notOwnKey, _priceText, CanBuy, RedDot, ClickADBtn,
                  ClickOpenBtn)
};

}  // namespace UI::Store
}  // namespace velmarsk
