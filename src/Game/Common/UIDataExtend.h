#pragma once

namespace velmarsk {

namespace UIDataExtend {

/// Registers every view of the game with its logic. Runs once, at boot, before any template that has a view is loaded.
void Init();

}  // namespace UIDataExtend

// One for each feature, defined in that feature's folder.
void RegisterCarViews();
void RegisterBagViews();
void RegisterBattleViews();
void RegisterChapterViews();
void RegisterCommonViews();
void RegisterEnergyViews();
void RegisterItemViews();
void RegisterLoginViews();
void RegisterRedDotViews();
void RegisterMainUIViews();
void RegisterSceneViews();
void RegisterSkillViews();
void RegisterTipsViews();
void RegisterUnLockViews();
void RegisterTalentViews();
void RegisterGuideViews();

}  // namespace velmarsk
