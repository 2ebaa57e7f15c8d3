#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class MainLevelScrollView;
class Text;
class TextPlus;

/// The window of all chapters: a row of cards, with the middle one's name above and its story below.
class MainLevelSelectBase : public BaseUI {
 public:
  void OnButtonSelectClick() { OnButtonSelectClickAction(); }

  Ref<GameObject> NodeTitle;
  Ref<Text> TextLevelName;
  Ref<MainLevelScrollView> scrollRect;
  Ref<GameObject> NodeInfo;
  Ref<Text> TextMissonDesc;
  Ref<GameObject> ButtonSelect;
  Ref<TextPlus> TextLockTips;
  Action OnButtonSelectClickAction;

  TEMPLATE_FIELDS(MainLevelSelectBase, BaseUI, NodeTitle, TextLevelName, scrollRect, NodeInfo, TextMissonDesc,
                  ButtonSelect, TextLockTips, OnButtonSelectClick)
};

}  // namespace velmarsk
