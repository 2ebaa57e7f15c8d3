/*
 * Holds the widgets and button actions of a task row, and ties the row to its red dot. Init makes
 * the dot on first use, settles its key and runs InitAction last, because TaskCell marks the dot
 * under that key. The optional widgets may be missing, and their setters then do nothing.
 */
#include "Game/UI/Task/TaskCellBase.h"

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk {

void TaskCellBase::Init(const TaskCellData& data, const std::string& parentKey) {
  if (!_redDot) {
    _redDot = Object().GetOrAddComponent<velmarsk::RedDot>();
    _redDot->target = ClaimDot;
  }
  const std::string key = "Task:" + std::to_string(data.Id);
  RedDotManager& redDots = RedDotManager::Instance();
  // The same task again keeps its registration. A row reused for task 8 after task 7 leaves
  // "Task:7" first, then hangs "Task:8" under the parent and registers there.
  if (_redDot->key != key) {
    if (!_redDot->key.empty()) {
      redDots.UnRegisterRedDot(_redDot->key, _redDot);
    }
    _redDot->key = key;
    redDots.CreateMap({parentKey, {key}});
    redDots.RegisterRedDot(key, _redDot);
  }
  InitAction(data);
}

// Action and value belong together: the value is stored now and passed when the button is tapped,
// so a reused row needs both set again.
void TaskCellBase::SetClaimClick(ActionOf<int> action, int value) {
  _claim = std::move(action);
  _claimValue = value;
}

void TaskCellBase::SetGoClick(ActionOf<int> action, int value) {
  _go = std::move(action);
  _goValue = value;
}

// A tap before any action is set does nothing.
void TaskCellBase::OnClaimClick() const {
  if (_claim) {
    _claim(_claimValue);
  }
}

void TaskCellBase::OnGoClick() const {
  if (_go) {
    _go(_goValue);
  }
}

void TaskCellBase::SetTextNum(int points) {
  if (TextNum) {
    TextNum->SetText(std::to_string(points));
  }
}

void TaskCellBase::SetTextDesc(std::string_view key, int target) {
  if (TextDesc) {
    TextDesc->SetText(key, target);
  }
}

void TaskCellBase::SetTextProgress(int done, int target) {
  if (TextProgress) {
    TextProgress->SetText(std::to_string(done) + "/" + std::to_string(target));
  }
}

void TaskCellBase::SetBar(float fill) {
  if (Bar) {
    Bar->fillAmount = fill;
  }
}

void TaskCellBase::SetButtonGoActive(bool active) {
  if (ButtonGo) {
    ButtonGo->SetActive(active);
  }
}

void TaskCellBase::SetButtonClaimActive(bool active) {
  if (ButtonClaim) {
    ButtonClaim->SetActive(active);
  }
}

void TaskCellBase::SetButtonClaimedActive(bool active) {
  if (ButtonClaimed) {
    ButtonClaimed->SetActive(active);
  }
}

}  // namespace velmarsk
