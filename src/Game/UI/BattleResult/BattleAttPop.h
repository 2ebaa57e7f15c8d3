#pragma once

#include "Game/UI/BattleResult/BattleAttPopBase.h"

namespace velmarsk {

/// Fills the attribute window. The skill choice paused the battle, and closing this window leaves it paused.
class BattleAttPop : public LogicOf<BattleAttPopBase> {
 public:
  void OnStart() override;
  void Close() override;

  void InitProp();
  void InitAtt();
};

}  // namespace velmarsk
