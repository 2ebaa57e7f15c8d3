/*
 * Arranges what the window creates at run time: loose options under Content and weapon cells at
 * their slot anchors. Slot numbers count from 1, so slot 3 uses WeaponPos[2]; a number out of
 * range or an unset anchor is ignored.
 */
#include "Game/UI/SkillChoice/BattleSelectSkillBase.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Layout.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void BattleSelectSkillBase::ClearSkillContent() {
  UITools::DestroyAllChildren(Content);
}

void BattleSelectSkillBase::AddItemOption(const Ref<GameObject>& option) {
  option->SetParent(Content);
}

void BattleSelectSkillBase::ResetSkillLayout() {
  LayoutDriver::Rebuild(*Content);
}

void BattleSelectSkillBase::RemoveItemSkillChoice(int pos) {
  if (pos >= 1 && pos <= std::ssize(WeaponPos) && WeaponPos[pos - 1]) {
    UITools::DestroyAllChildren(WeaponPos[pos - 1]);
  }
}

void BattleSelectSkillBase::AddItemSkillChoice(int pos, const Ref<GameObject>& cell) {
  if (pos < 1 || pos > std::ssize(WeaponPos) || !WeaponPos[pos - 1]) {
    return;
  }
  cell->SetParent(WeaponPos[pos - 1]);
  // The position is relative to the anchor, so it is cleared after the cell has its new parent.
  ResetPosition(*cell);
}

void BattleSelectSkillBase::ResetPosition(GameObject& object) {
  if (object.HasRect()) {
    object.GetRect().SetAnchoredPosition({0, 0});
    object.SetLocalScale(1);
  }
}

}  // namespace velmarsk
