#pragma once

#include <optional>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/BaseUI.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

class Text;
class TextPlus;
struct ISocketPack;

/// The view of the window that ends every battle. Shown with a win or a loss as its parameter, it settles the battle on
/// the device (see BattleSettlement) and shows the outcome; BattleCleared takes the player home.
class BattleClearedBase : public BaseUI {
 public:
  void OnShow() override;

  bool IsWin() const { return _isWin; }
  void SetIsWin(bool isWin) { SetWin(isWin); }

  /// The settlement on the device.
  void MainLevelClearedClient();
  /// Shows the win's parts or the loss's.
  void SetWin(bool isWin);
  void initUseTime(int useTime);
  void InitBestTime(int levelId, int useTime, int bestTime);
  /// Shows `lastBestTime`; the first two are not looked at.
  void SetBestTime(int chapterId, int useTime, std::optional<int> lastBestTime = std::nullopt);
  /// One cell for each entry, then the cells' places and the entries go to the logic.
  void InitRewards(const std::vector<ItemPropData>& rewards);
  void SetButtonDoubleAdActive(bool active);
  void SetNodeDoubleActive(bool active);

  // The forms that the server settles. Each takes the reply to the end of its kind of battle.
  void MainLevelCleared(const ISocketPack& pack);
  void GoldChallengeCleared(const ISocketPack& pack);
  void DailyChallengeCleared(const ISocketPack& pack);
  /// The experience of `levelExp` first, then the reward's resources and items; the double offer shows when any is.
  void SetReward(const Json& reward, const Json& levelExp = nullptr);

  // The buttons.
  void OnClickCount() { OnCountClick(); }
  void OnClickConfirm() { OnConfirmClick(); }
  void OnClickPig() { OnPigClick(); }
  void OnButtonDoubleAdTap() { OnButtonDoubleAdClick(); }

  Ref<TextPlus> _bestText;
  Ref<GameObject> _bestTip;
  Ref<TextPlus> _chapterText;
  Ref<GameObject> _congratulations;
  Ref<GameObject> _failedBg;
  Ref<GameObject> ButtonDoubleAd;
  Ref<GameObject> NodeDouble;
  Ref<GameObject> _failedTitleTip;
  Ref<Text> _failUseTimeText;
  bool _isWin = false;
  Ref<Text> _killNumText;
  Ref<GameObject> _newRecordTip;
  Ref<GameObject> _rewardContent;
  AssetPtr<Template> _rewardPrefab;
  Ref<Text> _useTimeText;
  Ref<GameObject> _winBg;
  Ref<GameObject> _winTitleTip;
  /// Stands in for the reward cells while there are none.
  Ref<GameObject> RewardsEmpty;
  /// Beside the double button, or in the middle when there is nothing to double.
  Ref<GameObject> Confirm;

  Action OnCountClick;
  Action OnConfirmClick;
  Action OnBackHomeAction;
  Action OnBackHomeDoubleAction;
  Action OnPigClick;
  Action OnButtonDoubleAdClick;
  ActionOf<const std::vector<Vec3>&> RewardPosCallBack;
  ActionOf<const std::vector<ItemPropData>&> RewardDataCallBack;

 protected:
  void OnAwake() override;

 private:
  void InstallHomeActions();
  void ShowCounts(int killed, int useTime);
  /// The three parts that only a chapter's battle has.
  void HideChapterParts();

  std::vector<Vec3> _itemPosList;
  Vec2 _confirmBeside;

  TEMPLATE_FIELDS(BattleClearedBase, BaseUI, _bestText, _bestTip, _chapterText, _congratulations, _failedBg,
                  ButtonDoubleAd, NodeDouble, _failedTitleTip, _failUseTimeText, _killNumText, _newRecordTip,
                  _rewardContent, _rewardPrefab, _useTimeText, _winBg, _winTitleTip, RewardsEmpty, Confirm,
                  OnClickCount, OnClickConfirm, OnClickPig, OnButtonDoubleAdTap)
};

}  // namespace velmarsk
