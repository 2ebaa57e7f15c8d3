#pragma once

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskController.h"

namespace velmarsk {

class Text;

/// One chest of the chest bar: shut until its points or sign-ins are reached, then ready, then open, or open with a
/// second reward still to be had for an ad. Chest decides which of the four shows.
class ChestBase : public ComponentBase {
 public:
  /// Shows the chest and keeps `claim`, which a tap on a ready chest calls with its id.
  void Init(const ChestData& data, ActionOf<int> claim);

  // Bound to the chest's buttons.
  void OnShowRewardClick() { OnShowRewardClickAction(); }
  void OnGetRewardClick() const;
  void OnGetAdRewardClick() { _onGetAdRewardClick(); }

  void SetTextPoint(int points);
  void SetStatusNormalActive(bool active) { StatusNormal->SetActive(active); }
  void SetStatusClaimActive(bool active) { StatusClaim->SetActive(active); }
  void SetStatusClaimedActive(bool active) { StatusClaimed->SetActive(active); }
  void SetStatusAdClaimActive(bool active) { _statusAdClaim->SetActive(active); }
  /// Whether a tap on the shut chest previews what it holds.
  void SetIsShowReward(bool canShow);

  int ChestId = 0;
  velmarsk::ChestType ChestType = velmarsk::ChestType::SIGN;

  Ref<GameObject> StatusNormal;
  Ref<GameObject> StatusClaimed;
  Ref<GameObject> StatusClaim;
  Ref<GameObject> _statusAdClaim;
  Ref<Text> TextPoint;
  /// Where the preview's tail points; the middle of the chest when there is none.
  OptionalRef<GameObject> BubblePoint;

  ActionOf<const ChestData&> InitAction;
  Action OnShowRewardClickAction;
  Action _onGetAdRewardClick;

 private:
  ActionOf<int> _claim;

  TEMPLATE_FIELDS(ChestBase, ComponentBase, StatusNormal, StatusClaimed, StatusClaim, _statusAdClaim, TextPoint,
                  BubblePoint, OnShowRewardClick, OnGetRewardClick, OnGetAdRewardClick)
};

}  // namespace velmarsk
