#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Core/Util/Arguments.h"
#include "Core/View/ComponentBase.h"
#include "Engine/Assets/Asset.h"

namespace velmarsk {

class Button;
class ButtonPlus;
class Image;
class Sprite;
class Text;

/// What a cell is to show.
struct ItemPropData {
  int id = 0;
  int count = 0;
};
/// "id|count", as a template writes it.
void ParseValue(std::string_view text, ItemPropData& value);

/// The item cell: an amount of a resource or an item in the frame of its quality. ItemProp fills it from the tables.
class ItemPropBase : public ComponentBase {
 public:
  /// Shows another id and takes all marks off. A count of 0 is not shown. Set a click action after this, because a pack
  /// brings its own.
  void OnUpdateView(int itemId, int count);
  void OnUpdateView(const std::optional<ItemPropData>& data);

  int64_t Count() const { return _count; }
  void SetCount(int64_t count);
  void SetCountTextActive(bool active);
  void SetBg(AssetPtr<Sprite> sprite);
  void SetIcon(AssetPtr<Sprite> sprite);

  bool Received() const { return _maskTick->IsActiveSelf(); }
  void SetReceived(bool received) { _maskTick->SetActive(received); }
  void SetIsLock(bool isLock) { _maskLock->SetActive(isLock); }
  /// Each of the three marks has two looks.
  void UseSecondMarks(bool second);

  /// An inactive button looks as ever; one that cannot be clicked turns the cell grey.
  void SetButtonActive(bool active);
  bool CanClick() const;
  void SetCanClick(bool canClick);

  /// Runs on a tap instead of the tooltip.
  void SetClickEvent(Action action) { _btnCallback = std::move(action); }
  template <class T>
  void SetClickEvent(ActionOf<T> action, std::decay_t<T> value) {
    _btnCallback = {this, [action, value] { action(value); }};
  }
  template <class T>
  void SetClickEvent(ActionOf<T, ItemPropBase&> action, std::decay_t<T> value) {
    _btnCallback = {this, [this, action, value] { action(value, *this); }};
  }
  void RemoveClickEvent() { _btnCallback = nullptr; }
  void OnButtonClick();

  int ItemId = 0;
  /// Makes the count follow the player's stock, and the cell hide when that runs out.
  bool IsUpdateItemAmount = false;
  /// Makes every tap raise ITEMPROP_CALLBACK_EXTRADATA with `ExtraData`.
  bool IsEmitExtraData = false;
  Arguments ExtraData;

  Ref<Image> Icon;
  /// The badge of an equipment item's slot.
  Ref<GameObject> PositionBg;
  Ref<Image> PositionLogo;
  /// The mark of special equipment.
  Ref<GameObject> ImageS;
  Ref<GameObject> MaskCommon;
  Ref<GameObject> Common1;
  Ref<GameObject> Common2;
  Ref<GameObject> Tick1;
  Ref<GameObject> Tick2;
  Ref<GameObject> Lock1;
  Ref<GameObject> Lock2;
  Ref<velmarsk::ButtonPlus> ButtonPlus;

 private:
  friend class ItemProp;

  Ref<Image> _bgFrame;
  Ref<Text> _textNum;
  Ref<GameObject> _maskTick;
  Ref<GameObject> _maskLock;
  Ref<Button> _button;

  int64_t _count = 0;
  Action _onButtonClick;
  Action _btnCallback;
  ActionOf<int, int> _onUpdateView;

  TEMPLATE_FIELDS(ItemPropBase, ComponentBase, Icon, PositionBg, PositionLogo, ImageS, MaskCommon, Common1, Common2,
                  Tick1, Tick2, Lock1, Lock2, ButtonPlus, _bgFrame, _textNum, _maskTick, _maskLock, _button,
                  OnButtonClick)
};

}  // namespace velmarsk
