/*
 * Calls each feature's registration function in turn, so that a view's logic is known before its
 * template loads. A new feature needs a function in its own folder, a declaration in the header
 * and a call in Init. A declared function left out of Init still compiles, but its views stay
 * unregistered.
 */
#include "Game/Common/UIDataExtend.h"

namespace velmarsk {

void UIDataExtend::Init() {
  RegisterCarViews();
  RegisterCarRunViews();
  RegisterBagViews();
  RegisterBattleViews();
  RegisterChapterViews();
  RegisterCommonViews();
  RegisterEnergyViews();
  RegisterItemViews();
  RegisterLoginViews();
  RegisterRedDotViews();
  RegisterMainUIViews();
  RegisterSceneViews();
  RegisterSkillViews();
  RegisterTipsViews();
  RegisterUnLockViews();
  RegisterTalentViews();
  RegisterGuideViews();
  RegisterFightWeaponViews();
  RegisterFightBulletViews();
  RegisterFightViews();
  RegisterFightMapViews();
  RegisterFightEnemyViews();
  RegisterFightRoleViews();
  RegisterFightDropViews();
  RegisterBattleResultViews();
  RegisterBattleMainViews();
  RegisterSkillChoiceViews();
  RegisterBattleChestViews();
  RegisterBattleGuideViews();
  RegisterChallengeViews();
  RegisterHangingViews();
  RegisterEquipViews();
  RegisterChestViews();
  RegisterStoreViews();
  RegisterPayViews();
  RegisterActivityViews();
  RegisterMailViews();
  RegisterRankViews();
  RegisterTaskViews();
}

}  // namespace velmarsk
