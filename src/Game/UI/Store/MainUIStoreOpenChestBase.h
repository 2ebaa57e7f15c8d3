#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Store/ChestType.h"

namespace velmarsk {

class Button;
class Image;
class Skeleton;
class Text;

namespace UI::Store {

/// The grid of every reward of a big opening, which the opening window ends with.
class ItemShowBase : public ComponentBase {
 public:
  /// One cell a reward, in order.
  void Init(const std::vector<ItemPropData>& data);

  Ref<GameObject> _content;
  /// Kept hidden; each cell is a copy.
  Ref<ItemPropBase> _itemPrefab;

  TEMPLATE_FIELDS(ItemShowBase, ComponentBase, _content, _itemPrefab)
};

/// The window that opens a chest reward by reward: the chest's figure opens, the reward shows with its quality and
/// name, and each tap brings the next. MainUIStoreOpenChest decides the order; this drives the figure.
class MainUIStoreOpenChestBase : public BaseUI {
 public:
  // Each plays its clip on the figure and returns the pass's number, which completions are checked against.
  int SetIdle(bool loop);
  int SetOpen(bool loop);
  int SetOpenIdle(bool loop);
  void Init(std::string_view skinName);
  void NextState();
  void OnOpenComplete(int trackEntry);
  void HandleEvent(std::string_view name);
  void ShowInfo();
  void Reset();
  void SetBuyBtn(bool enable);
  void SetTips(bool enable);
  void SetQuality(bool enable);
  void SetRewardName(bool enable);
  void SetQualityText(std::string_view quality, std::string_view color);
  void SetRewardNameText(std::string_view rewardName);

  void ClickBuy() { OnClickBuy(); }
  void ClickBack() { OnClickBack(); }
  void ClickSkip() { OnClickSkip(); }

  // The figure's clips, and the event at which the reward shows.
  std::string _idle;
  std::string _open;
  std::string _openIdle;
  std::string _skeletalEvent;
  Ref<velmarsk::Skeleton> SkeletonGraphic;
  Ref<ItemPropBase> Reward;
  Ref<Text> _qualityText;
  Ref<Button> _buyBtn;
  /// The hint to tap on.
  Ref<GameObject> _tips;
  Ref<Text> _rewardText;
  Ref<Text> priceText;
  Ref<Image> priceIcon;
  Ref<Button> SkipButton;
  Ref<ItemShowBase> ShowBase;
  /// Holds the figure.
  Ref<GameObject> Chest;

  /// The rewards not yet revealed.
  std::deque<ItemPropData> Result;
  /// Whether buying the chest again may be offered.
  bool Continue = false;
  ChestAnimationState CurrentState = ChestAnimationState::Idle;
  UI::Store::ChestType ChestType = UI::Store::ChestType::Normal;
  bool CanOpen = false;

  Action OnClickBuy;
  Action OnClickBack;
  Action OnClickSkip;

  /// The opening's pass; 0 once nothing waits for its end.
  int currentTrackEntry = 0;

 private:
  int Play(std::string_view clip, bool loop, bool watchEnd);

  int _passes = 0;
  bool _listening = false;

  TEMPLATE_FIELDS(MainUIStoreOpenChestBase, BaseUI, _idle, _open, _openIdle, _skeletalEvent, SkeletonGraphic, Reward,
                  _qualityText, _buyBtn, _tips, _rewardText, priceText, priceIcon, SkipButton, ShowBase, Chest,
                  ClickBuy, ClickBack, ClickSkip)
};

}  // namespace UI::Store
}  // namespace velmarsk
