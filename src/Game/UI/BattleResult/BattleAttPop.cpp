/*
 * Fills the window's two lists once, as it starts: the item skills cell by cell through
 * AddItemOption, the attributes through ItemAttDesc.
 */
#include "Game/UI/BattleResult/BattleAttPop.h"

#include "Game/Common/UIManager.h"
#include "Game/UI/BattleMain/BattleItemSkill.h"
#include "Game/UI/BattleResult/ItemAttDesc.h"
#include "Game/UI/Item/CommonItemBubble.h"

namespace velmarsk {

void BattleAttPopBase::AddItemOption(Ref<GameObject> cell) {
  // The parent comes first, so that place and scale are set relative to it.
  cell->SetParent(SkillContent);
  cell->SetLocalPosition(Vec3(0));
  cell->SetLocalScale(Vec3(1));
}

void BattleAttPop::OnStart() {
  InitProp();
  InitAtt();
  CommonItemBubble::CreateStaticInstance(_view->Object());
}

void BattleAttPop::InitProp() {
  BattleItemSkill::FillItemSkillContent(_view->SkillContent, {_view, &BattleAttPopBase::AddItemOption});
  // Has to follow the fill, whose cells it counts.
  _view->SkillEmpty->SetActive(_view->SkillContent->ChildCount() == 0);
}

void BattleAttPop::InitAtt() {
  ItemAttDesc::FillAttContent(_view->AttContent);
}

void BattleAttPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::BattleAttPop);
}

}  // namespace velmarsk
