#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "Engine/Base/Action.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Registry.h"
#include "Game/UI/UnLock/FunctionType.h"

namespace velmarsk {

class LockItem;

/// The Condition column of TBSystemopen. Any other number means always open.
enum class UnLockCheckCondition { BattleChapter = 1, WinChapter = 2, Survival = 3, FirstGetEquip = 4 };

/// TBGuideStep ids, in the order in which the guide window points at them.
using GuideSteps = std::deque<int>;

/// Knows which features are open, and announces each one that opens. Nothing is stored: it all follows from the
/// player's stored progress.
class UnLockManager : public Singleton<UnLockManager> {
 public:
  void InitLocalInfo() { Init(); }
  /// Forgets the registered buttons, and takes what is open now as known.
  void Init();
  /// For a change of account: takes what is open now as known, and shows it on the registered buttons.
  void Reload();

  /// Whether the stored progress opens the feature, announced or not.
  bool CheckUnLock(FunctionType type) const;
  /// Brings the buttons up to date. Each feature that has opened gets its pop, and after the pops its guide.
  void CheckUpdate();

  /// Shows the known state on the button. Only the first of a feature gets later changes.
  void Assign(Ref<LockItem> item);

  /// The text key for a tap on the locked button; empty for most features.
  static std::string_view GetWarnTips(FunctionType type);
  /// Empty for a feature without a guide.
  Action GetGuideEvent(FunctionType type);
  /// The guide starts when a window next closes.
  void AddGuide(const GuideSteps& steps);

  /// For developers: stores the progress that opens or closes a feature with a registered button.
  void SetFunction(FunctionType type, bool isOpen);

  /// What was open at the last check.
  std::map<FunctionType, bool> UnLockInfo;
  std::map<FunctionType, Ref<LockItem>> UnLockInfo_UI;

 private:
  Ref<LockItem> ButtonOf(FunctionType type) const;
  void ShowOnButton(FunctionType type, bool isOpen) const;
};

}  // namespace velmarsk
