#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class TalentScrollView;
class TalentTipsBase;

/// The talent tab of the main screen: the tree, and the tips panel of the node last tapped.
class TalentMainBase : public ComponentBase {
 public:
  /// The main screen calls it each time the tab is chosen.
  void Init();

  Ref<TalentScrollView> _talentScroll;
  Ref<TalentTipsBase> _talentTips;

 private:
  friend class TalentMain;

  Action _init;

  TEMPLATE_FIELDS(TalentMainBase, ComponentBase, _talentScroll, _talentTips)
};

}  // namespace velmarsk
