#pragma once

#include <string>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskController.h"

namespace velmarsk {

class Image;
class RedDot;
class Text;
class TextPlus;

/// One row of the daily or weekly task list: what to do, how far along it is, the points it gives, and Go, Claim or
/// the claimed mark. TaskCell decides what it shows.
class TaskCellBase : public ComponentBase {
 public:
  /// Hangs the row's red dot, "Task:" and the id, under `parentKey`, and shows the task.
  void Init(const TaskCellData& data, const std::string& parentKey);
  /// Each replaces what the button did before.
  void SetClaimClick(ActionOf<int> action, int value);
  void SetGoClick(ActionOf<int> action, int value);

  // Bound to the buttons.
  void OnClaimClick() const;
  void OnGoClick() const;

  void SetTextNum(int points);
  void SetTextDesc(std::string_view key, int target);
  void SetTextProgress(int done, int target);
  void SetBar(float fill);
  void SetButtonGoActive(bool active);
  void SetButtonClaimActive(bool active);
  void SetButtonClaimedActive(bool active);
  Ref<velmarsk::RedDot> RowRedDot() const { return _redDot; }

  OptionalRef<Image> Bar;
  OptionalRef<GameObject> ButtonClaim;
  OptionalRef<GameObject> ButtonClaimed;
  OptionalRef<GameObject> ButtonGo;
  /// Holds the reward cells of a task that gives items.
  OptionalRef<GameObject> Content;
  OptionalRef<TextPlus> TextDesc;
  OptionalRef<Text> TextNum;
  OptionalRef<Text> TextProgress;
  /// What the row's red dot shows.
  Ref<GameObject> ClaimDot;

  ActionOf<const TaskCellData&> InitAction;

 private:
  Ref<velmarsk::RedDot> _redDot;
  ActionOf<int> _claim;
  int _claimValue = 0;
  ActionOf<int> _go;
  int _goValue = 0;

  TEMPLATE_FIELDS(TaskCellBase, ComponentBase, Bar, ButtonClaim, ButtonClaimed, ButtonGo, Content, TextDesc, TextNum,
                  TextProgress, ClaimDot, OnClaimClick, OnGoClick)
};

}  // namespace velmarsk
