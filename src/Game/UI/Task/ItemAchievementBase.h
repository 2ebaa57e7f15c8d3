#pragma once

#include <string>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskState.h"

namespace velmarsk {

class Image;
class RedDot;
class Text;
class TextPlus;

/// What a row of the achievements page shows: one step of an achievement type.
struct AchievementData {
  AchievementData(int id, int typeId, std::string taskDesc, int completedNum, int totalNum,
                  GameDefine::TaskState taskState, std::string reward)
      : ID(id),
        TypeId(typeId),
        TaskDesc(std::move(taskDesc)),
        CompletedNum(completedNum),
        TotalNum(totalNum),
        TaskState(taskState),
        Reward(std::move(reward)) {}

  /// The TaskAchieve id of the step.
  int ID = 0;
  int TypeId = 0;
  /// A text key: {0} the target, {1} the name of a quality.
  std::string TaskDesc;
  int CompletedNum = 0;
  int TotalNum = 0;
  GameDefine::TaskState TaskState = GameDefine::TaskState::UNFINISH;
  /// A TbReward id.
  std::string Reward;
};

/// A row of the achievements page: the step's text and progress, its reward, and Go, Claim or the claimed mark.
class ItemAchievementBase : public ComponentBase {
 public:
  /// Hangs the row's red dot, "Achievement:" and the type, under _parentRedDotKey, and shows the step.
  void Init(const AchievementData& data);
  /// Each replaces what the button did before.
  void SetEventOnClickGo(ActionOf<int> action, int value);
  void SetEventOnClickGet(ActionOf<int> action, int value);
  /// Adds a reward cell that does nothing when tapped.
  void CreateReward(int itemId, int amount);

  // Bound to the buttons.
  void OnGoClick() const;
  void OnClaimClick() const;

  void SetTextDesc(std::string_view key, int target, const std::string& quality);
  void SetTextProgress(int done, int target);
  void SetBar(float fill);
  void SetButtonGoActive(bool active);
  void SetButtonClaimActive(bool active);
  void SetButtonClaimedActive(bool active);

  OptionalRef<TextPlus> _textDesc;
  OptionalRef<Image> _bar;
  OptionalRef<Text> _textProgress;
  OptionalRef<GameObject> _buttonGo;
  OptionalRef<GameObject> _buttonClaim;
  OptionalRef<GameObject> _buttonClaimed;
  Ref<GameObject> RewardContent;
  /// What the row's red dot shows.
  Ref<GameObject> ClaimDot;
  std::string _parentRedDotKey = "Achievement";

  Ref<velmarsk::RedDot> RedDot;
  /// The step shown.
  int ID = 0;
  ActionOf<const AchievementData&> InitAction;

 private:
  ActionOf<int> _go;
  int _goValue = 0;
  ActionOf<int> _get;
  int _getValue = 0;

  TEMPLATE_FIELDS(ItemAchievementBase, ComponentBase, _textDesc, _bar, _textProgress, _buttonGo, _buttonClaim,
                  _buttonClaimed, RewardContent, ClaimDot, _parentRedDotKey, OnGoClick, OnClaimClick)
};

}  // namespace velmarsk
