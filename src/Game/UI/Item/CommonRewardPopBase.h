#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"
#include "Game/Data/ServerDataDefine.h"

namespace velmarsk {

/// The view of the reward window, and the way in for every reward that the server grants.
class CommonRewardPopBase : public BaseUI {
 public:
  /// Credits the gold and diamonds of a server's reward object, and shows it unless it is empty; its items come by
  /// push. One without "resource" or "items" throws, and nothing is credited.
  static void ShowView(const Json& reward, const std::vector<TItem>& extraItems = {});
  /// Always lists gold and diamonds, and each piece of equipment as an item. Throws for an incomplete object.
  static TReward GetTReward(const Json& reward);

  Ref<GameObject> _contentReward;

  TEMPLATE_FIELDS(CommonRewardPopBase, BaseUI, _contentReward)
};

}  // namespace velmarsk
