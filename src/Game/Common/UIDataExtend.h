#pragma once

namespace velmarsk {

namespace UIDataExtend {

/// Registers every view of the game with its logic. Runs once, at boot, before any template that has a view is loaded.
void Init();

}  // namespace UIDataExtend

// One for each feature, defined in that feature's folder.
void RegisterCarViews();
void RegisterCarRunViews();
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
void RegisterBattleMainViews();  // the battle screen, its touch layer, floating numbers, skill cells and speed control

// The battle's objects, one function for each folder of Game/Fight that has views.
void RegisterFightViews();        // the battle scene's loop
void RegisterFightMapViews();     // Map, Warning, Fence: warnings, fences, walls, the map managers and the camera
void RegisterFightEnemyViews();   // Enemy, HpBar, View: enemies, their bodies and health bars, the shared bases
void RegisterFightRoleViews();    // Role, Mimic: the role, its collider bindings and its legs
void RegisterFightWeaponViews();  // Weapon, Bullet: weapon nodes and bullets
void RegisterFightDropViews();    // Drop: pickups
void RegisterFightBulletViews();  // Bullet: bullet bodies, beams and their animation models
void RegisterSkillChoiceViews();  // SkillChoice: the level-up window, its cards, lock toggles and skill rows

// The battle's windows.
void RegisterBattleResultViews();  // BattleResult: result, revive, statistics, pause and attributes
// The battle chest and the slot machine; the first battle's hints and the drop arrows.
void RegisterBattleChestViews();
void RegisterBattleGuideViews();
// The daily challenge, the gold challenge and their window.
void RegisterChallengeViews();
void RegisterHangingViews();  // Hanging: the patrol and quick patrol windows
// The equipment tab, its icon and red point, the detail, revert and merge windows.
void RegisterEquipViews();
void RegisterChestViews();  // Store: the chest cells, the top chest, the opening window and the odds window
void RegisterStoreViews();  // Store: the store page, its sections and cells
void RegisterPayViews();    // Pay: the first-purchase gift
// The seven-day challenge and the rookie sign-in, their windows and lobby buttons.
void RegisterActivityViews();
void RegisterMailViews();  // Mail: the mailbox, its rows and opened mail, and its lobby button
void RegisterRankViews();  // Rank: the leaderboard and the rank tasks
void RegisterTaskViews();  // Task: the task window, its chest bar, the sign-in board and the achievements

}  // namespace velmarsk
