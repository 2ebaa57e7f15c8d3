/*
 * Pairs the challenge window and its two panels with the logic classes that drive them; each is
 * registered by itself, since a panel is a view of its own.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Challenge/DailyChallenge.h"
#include "Game/UI/Challenge/GoldChallenge.h"
#include "Game/UI/Challenge/PlayChallengeDailyEventMain.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/MainUI/ButtonRewardBase.h"

namespace velmarsk {

void RegisterChallengeViews() {
  RegisterView<DailyChallengeBase, DailyChallenge>();
  RegisterView<GoldChallengeBase, GoldChallenge>();
  RegisterView<PlayChallengeDailyEventMainBase, PlayChallengeDailyEventMain>();
}

}  // namespace velmarsk
