#include "Game/UI/Rank/CommonItemRankBase.h"

#include "Engine/UI/Text.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

void CommonItemRankBase::UpdateViews(const RankUserInfoModel& info) {
  // In place of the number of a player whom the board does not rank.
  constexpr std::string_view kUnranked = "999+";
  rankText->SetText(info.RankIndex < 0 ? std::string(kUnranked) : std::to_string(info.RankIndex));
  playerNameText->SetText(info.UserInfo.name);
  playerScheduleText->SetText(info.Score);
}

}  // namespace velmarsk
