#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;
struct RankUserInfoModel;

/// One place of the leaderboard's list, and the player's own place under it.
class CommonItemRankBase : public ComponentBase {
 public:
  /// The place, "999+" for a player who is not ranked, then the name and the score.
  void UpdateViews(const RankUserInfoModel& info);

  Ref<Text> rankText;
  Ref<Text> playerNameText;
  Ref<Text> playerScheduleText;
  /// The head picture, which the template draws.
  Ref<GameObject> playerHeadContent;

  TEMPLATE_FIELDS(CommonItemRankBase, ComponentBase, rankText, playerNameText, playerScheduleText, playerHeadContent)
};

}  // namespace velmarsk
