/*
 * Draws a car skill's level as a row of pips, one for each level up to the maximum, each switched
 * by its own state.
 */
#include "Game/UI/Car/ItemCarSkillPoint.h"

#include "Game/Tools/UITools.h"

namespace velmarsk {

void ItemCarSkillPoint::ShowLevel(std::vector<Ref<ItemCarSkillPointBase>>& points, int level, int maxLevel) {
  const auto logics = UITools::GetOrCreateLogic4Template<ItemCarSkillPoint>(points, points.at(0), maxLevel);
  for (int i = 0; i < maxLevel; ++i) {
    // With level 2 of 5, pips 0 and 1 are On and pips 2 to 4 are Down.
    logics[i]->Init(i < level ? PointState::On : PointState::Down);
  }
}

void ItemCarSkillPoint::RefreshUI(PointState state) const {
  _view->Parent->SetActive(state != PointState::Hide);
  _view->On->SetActive(state == PointState::On);
}

void ItemCarSkillPoint::SetParent(Ref<GameObject> parent) const {
  GameObject& point = _view->Object();
  point.SetParent(parent);
  point.SetLocalScale(1);
  point.SetLocalPosition(Vec3(0));
}

}  // namespace velmarsk
