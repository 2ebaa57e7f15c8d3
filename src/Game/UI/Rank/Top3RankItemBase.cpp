/*
 * Draws one podium place from a row; a null row means the place is vacant.
 */
#include "Game/UI/Rank/Top3RankItemBase.h"

#include "Core/Text/LocalManager.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

void Top3RankItemBase::UpdateView(const RankUserInfoModel* info) {
  constexpr std::string_view kVacantKey = "rank_ui_vacant";
  if (!info) {
    playerName->SetText(LocalManager::GetText(kVacantKey));
    // Without this, a player shown earlier would leave a score beside the vacant text.
    playerScore->SetText("");
    return;
  }
  playerName->SetText(info->UserInfo.name);
  playerScore->SetText(info->Score);
}

}  // namespace velmarsk
