#pragma once

#include "Game/UI/SkillChoice/ItemSkillBannerBase.h"

namespace velmarsk {

/// Fills a damage row from the battle skill's row.
class ItemSkillBanner : public LogicOf<ItemSkillBannerBase> {
 public:
  void OnBase() override;

  float Ratio() const { return _view->_ratio; }
  /// Writes the percentage with two decimals and fills the bar.
  void SetRatio(float ratio);

 private:
  void Init(int skillId, int damage, float ratio);
};

}  // namespace velmarsk
