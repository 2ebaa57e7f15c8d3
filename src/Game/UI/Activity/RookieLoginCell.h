#pragma once

#include <cstdint>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;
class TextPlus;
struct TATarget;

/// A day of the rookie sign-in: its number and reward, and whether it is claimed, ready, due tomorrow or further off.
class RookieLoginCellBase : public ComponentBase {
 public:
  /// The day's place among the activity's targets.
  void Init(int index) { _init(index); }
  void OnClaimClick() { _onClaim(); }

  Ref<TextPlus> _textDay;
  Ref<GameObject> _contentReward;
  Ref<GameObject> _claimed;
  Ref<GameObject> _btnClaim;
  /// The look of the day that opens tomorrow, with the time until then.
  Ref<GameObject> _layoutUnlock;
  Ref<Text> _textUnlockTime;
  Ref<GameObject> _unlock;

 private:
  friend class RookieLoginCell;

  ActionOf<int> _init;
  Action _onClaim;

  TEMPLATE_FIELDS(RookieLoginCellBase, ComponentBase, _textDay, _contentReward, _claimed, _btnClaim, _layoutUnlock,
                  _textUnlockTime, _unlock, OnClaimClick)
};

class RookieLoginCell : public LogicOf<RookieLoginCellBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init(int index);
  void InitState();
  void UpdateTime() const;
  void OnClaimClick() const;

 private:
  /// Looked up afresh each time: a new list from the server replaces the targets.
  const TATarget* Data() const;
  void OnTargetChange(int targetId);

  int _index = 0;
  int _targetId = 0;
  /// 0 while no countdown shows.
  int64_t _endTime = 0;
};

}  // namespace velmarsk
