#pragma once

#include <string>
#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ButtonRewardBase;
class CommonChestBubbleBase;
class Image;
class Text;
class Toggle;

/// The battle tab: the selected chapter with its difficulty, boxes and Play button, and the ways into the features.
class MainUIBattleBase : public ComponentBase {
 public:
  /// The picture arrives a frame later. If another is asked for meanwhile, only that one does.
  void SetIconMission(const std::string& picture);
  void SetStageName(std::string name) const;

  void OnButtonPlayClick() { OnButtonPlayClickAction(); }
  void OnMiddleMissionClick() { OnMiddleMissionClickAction(); }
  void OnArrowLeft() { OnArrowLeftAction(); }
  void OnArrowRight() { OnArrowRightAction(); }
  void OnDiffToggleClick() { OnDiffToggleClickAction(); }
  void OnChapterRewardBoxClick(int index) { OnChapterRewardBoxClickAction(index); }
  void OnButtonDailyChallengeClick() { OnDailyChallenge(); }
  void OnButtonDailyChallengeExitClick() { OnDailyChallengeExit(); }
  void OnButtonDailyEventClick() { OnDailyEvent(); }
  void OnButtonTaskClick() { OnButtonTaskClickAction(); }
  void OnBagClick() { OnBagClickAction(); }
  void OnButtonPatrolClick() { OnButtonPatrolClickAction(); }
  void OnMainLevelRewardClick() { OnMainLevelRewardClickAction(); }
  void OnFirstPayClick() { OnFirstPayClickAction(); }
  void OnRankClick() { OnRankClickAction(); }
  void OnNewbieRewardsClick() { OnNewbieRewardsAction(); }
  void OnButtonActivitySevenDayClick() { OnButtonActivitySevenDayClickAction(); }
  void OnActivitySignClick() { OnActivitySignClickAction(); }
  void OnOpenMenuClick() { menuPop->SetActive(true); }
  void OnCloseMenuClick() { menuPop->SetActive(false); }

  Ref<GameObject> ArrowLeft;
  Ref<GameObject> ArrowRight;
  Ref<Toggle> ToggleNormal;
  Ref<Toggle> ToggleHard;
  Ref<GameObject> ToggleHardLock;
  std::vector<Ref<ButtonRewardBase>> ButtonRewards;
  /// Element i joins box i to the next.
  std::vector<Ref<GameObject>> LinkRewardBoxFill;
  Ref<CommonChestBubbleBase> ChestRewardShow;
  /// The chapter's panel, and the one that takes its place for the daily challenge.
  Ref<GameObject> Middle;
  Ref<GameObject> MiddleDailyChallenge;
  Ref<GameObject> ButtonDailyChallenge;
  Ref<GameObject> ButtonDailyChallengeExit;
  Ref<GameObject> FirstPay;
  Ref<GameObject> FirstPayRedPoint;
  /// On the menu button, while a mail holds a reward to claim.
  Ref<GameObject> menuRedPoint;
  Ref<GameObject> NewbieRewardsButton;
  /// The rookie sign-in's button, shown while the server runs it.
  Ref<GameObject> ButtonActivitySign;

  Action OnButtonPlayClickAction;
  Action OnMiddleMissionClickAction;
  Action OnArrowLeftAction;
  Action OnArrowRightAction;
  Action OnDiffToggleClickAction;
  ActionOf<int> OnChapterRewardBoxClickAction;
  Action OnDailyChallenge;
  Action OnDailyChallengeExit;
  Action OnDailyEvent;
  Action OnButtonTaskClickAction;
  Action OnBagClickAction;
  Action OnButtonPatrolClickAction;
  Action OnMainLevelRewardClickAction;
  Action OnFirstPayClickAction;
  Action OnRankClickAction;
  Action OnNewbieRewardsAction;
  Action OnButtonActivitySevenDayClickAction;
  Action OnActivitySignClickAction;

 protected:
  void OnStart() override;

 private:
  Ref<Image> IconMission;
  Ref<Text> TextStageName;
  Ref<GameObject> ButtonInventory;
  Ref<GameObject> menuPop;
  std::string _wantedPicture;

  TEMPLATE_FIELDS(MainUIBattleBase, ComponentBase, ArrowLeft, ArrowRight, ToggleNormal, ToggleHard, ToggleHardLock,
                  ButtonRewards, LinkRewardBoxFill, ChestRewardShow, Middle, MiddleDailyChallenge, ButtonDailyChallenge,
                  ButtonDailyChallengeExit, FirstPay, NewbieRewardsButton, IconMission, TextStageName, ButtonInventory,
                  menuPop, OnButtonPlayClick, OnMiddleMissionClick, OnArrowLeft, OnArrowRight, OnDiffToggleClick,
                  OnChapterRewardBoxClick, OnButtonDailyChallengeClick, OnButtonDailyChallengeExitClick,
                  OnButtonDailyEventClick, OnButtonTaskClick, OnBagClick, OnButtonPatrolClick, OnMainLevelRewardClick,
                  OnFirstPayClick, OnRankClick, OnNewbieRewardsClick, OnOpenMenuClick, OnCloseMenuClick,
                  FirstPayRedPoint, menuRedPoint, ButtonActivitySign, OnButtonActivitySevenDayClick,
                  OnActivitySignClick)
};

}  // namespace velmarsk
