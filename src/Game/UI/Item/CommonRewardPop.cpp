#include "Game/UI/Item/CommonRewardPop.h"

#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameTool.h"

namespace velmarsk {

void CommonRewardPop::OnShow() {
  _rewardList = GameTool::ConvertRewadList(_view->Para.Get<TReward>(0));
  GameTool::SetRewardComponent(_view->_contentReward, _rewardList, 1);
}

void CommonRewardPop::Close() {
  // The cells are asked where they are only now, because the window grows as it opens and the list scrolls.
  const std::vector<Ref<GameObject>> cells = _view->_contentReward->Children();
  for (size_t i = 0; i < std::min(cells.size(), _rewardList.size()); ++i) {
    const int id = _rewardList[i][0];
    const int amount = _rewardList[i][1];
    Guard("reward flight",
          [&] { FlyEffectManager::Instance().ShowFly(cells[i], {}, FlyTypeOfReward(id), id, amount); });
  }
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
}

}  // namespace velmarsk
