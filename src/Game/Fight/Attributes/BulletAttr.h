#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Math.h"
#include "Game/Fight/FightConst.h"

namespace cfg {
struct BattleBulletNew;
}

namespace velmarsk {

/// One fired bullet: the look and timing of its kind from TbBattleBulletNew, and the counters (pass-throughs and
/// bounces left, life, pull) that the firing weapon gives it.
class BulletAttr {
 public:
  /// Throws when the bullet has no row.
  explicit BulletAttr(int bulletId);

  void InitMaxPenetrate(int n) { MaxPenetrate = LeftPenetrate = n; }
  /// Counts only when MaxPenetrate is 0 or more.
  void ReducePenetrate(int n);
  void InitMaxBoundTime(int n) { MaxBoundTime = LeftBoundTime = n; }
  /// Counts only when MaxBoundTime is above 0.
  void ReduceBoundTime(int n);
  void InitLifeTime(float seconds) { LifeTime = seconds; }
  void InitPullSpeed(int speed) { PullSpeed = speed; }
  /// The row's AniOut.
  const std::string& AniOutName() const;
  float EffectRange() const { return 1; }

  /// Owned by the tables.
  const cfg::BattleBulletNew* _battleBulletCfg = nullptr;
  int BulletId = 0;
  /// The bullet's template, under Prefab/Fight/Bullet/.
  std::string PrefabName;
  /// From reaching a new target to its first damage; 0 or less damages at once.
  float DmgDelay = 0;
  int MaxPenetrate = 0;
  int LeftPenetrate = 0;
  int MaxBoundTime = 0;
  int LeftBoundTime = 0;
  /// Seconds; 0 or less lives until it is ended.
  float LifeTime = 0;
  bool IsAllowBlock = false;
  FightConst::BulletTriggerTypeEnum TriggerType{};
  FightConst::BulletTriggerTypeEnum TriggerType2{};
  /// The weapons set off at those moments.
  int TriggerWeaponId = 0;
  int TriggerWeaponId2 = 0;
  /// The view's kind; 0 for a text that names none.
  FightConst::AniResType ResType{};
  std::vector<std::string> AnimationInNames;
  /// 0 for a text that names none.
  FightConst::BattleAnimationTypeEnum AnimationInType{};
  std::string AnimationOutName;
  /// Shown by the hit actor's view, under Prefab/Fight/Effect/.
  std::string AnimationHitEffect;
  /// Animator for a text that names none.
  FightConst::AniResType HitAssetType = FightConst::AniResType::Animator;
  std::string AnimationHitSound;
  int PullSpeed = 0;
  // For the bullet views; nothing here sets them.
  Vec3 EffectLocalScale{1};
  float DmgRange = 0;
  std::vector<std::string> SkeletalAnimationNames;
};

}  // namespace velmarsk
