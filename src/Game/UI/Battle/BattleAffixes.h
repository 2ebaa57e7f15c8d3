#pragma once

#include "Game/UI/Battle/BattleAffixesBase.h"

namespace velmarsk {

/// Makes a row for each ItemInfo of the vector that is the window's parameter.
class BattleAffixes : public LogicOf<BattleAffixesBase> {
 public:
  void OnBase() override { _view->OnInit = {this, &BattleAffixes::Init}; }
  void OnShow() override;
  void Close() override;

 protected:
  virtual Ref<GameObject> RowParent() const { return _view->Object(); }

 private:
  void Init(const std::vector<ItemInfo>& affixes) const;
};

}  // namespace velmarsk
