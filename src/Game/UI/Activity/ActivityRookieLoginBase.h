#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class TextPlus;

/// The rookie sign-in: a cell for each day of the activity, and the time that is left.
class ActivityRookieLoginBase : public BaseUI {
 public:
  Ref<TextPlus> _textTime;
  /// Holds the day cells.
  Ref<GameObject> _content;
  /// One day; its view is a RookieLoginCellBase.
  AssetPtr<Template> _roolieLoginCell;
  /// Shown instead of the days while the server has sent none, as offline.
  Ref<GameObject> _emptyTip;

  TEMPLATE_FIELDS(ActivityRookieLoginBase, BaseUI, _textTime, _content, _roolieLoginCell, _emptyTip)
};

}  // namespace velmarsk
