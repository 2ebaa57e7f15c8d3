#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

class RankTaskScrollView;
class TextPlus;

/// The rank tasks of one board: those to claim, those that nobody has reached, and those claimed.
class PlayerRankTaskPopBase : public BaseUI {
 public:
  void OnButtonBackClick() override;
  void SetScrollItems(std::vector<RankTaskDataModel> items);

  Ref<RankTaskScrollView> scrollRect;
  /// Over the list while it has nothing to show, with why.
  Ref<TextPlus> textNoTask;

  TEMPLATE_FIELDS(PlayerRankTaskPopBase, BaseUI, scrollRect, textNoTask)
};

}  // namespace velmarsk
