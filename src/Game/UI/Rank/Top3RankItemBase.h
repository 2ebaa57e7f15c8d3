#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;
struct RankUserInfoModel;

/// One of the three podium places of the leaderboard. It draws itself: it has no rules of its own.
class Top3RankItemBase : public ComponentBase {
 public:
  /// Shows the player of that place, or that nobody holds it yet.
  void UpdateView(const RankUserInfoModel* info);

  Ref<Text> playerName;
  Ref<Text> playerScore;

  TEMPLATE_FIELDS(Top3RankItemBase, ComponentBase, playerName, playerScore)
};

}  // namespace velmarsk
