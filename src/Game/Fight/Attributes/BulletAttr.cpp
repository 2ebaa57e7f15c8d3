/*
 * Copies a bullet's look, timing and triggers out of its table row once, at construction, turning
 * the row's text kinds into enumerators, and afterwards counts down its pass-throughs and bounces.
 * The counters stay at 0 until the Init calls set them, so those come before the first Reduce
 * call. The row pointer is kept for AniOutName, so the tables must outlive the bullet.
 */
#include "Game/Fight/Attributes/BulletAttr.h"

#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

using namespace FightConst;

BulletTriggerTypeEnum ParseTrigger(std::string_view text) {
  // Hit2 is the same trigger as Hit, for either of the two trigger columns.
  if (text == "Hit" || text == "Hit2") {
    return BulletTriggerTypeEnum::Hit;
  }
  if (text == "Rebound") {
    return BulletTriggerTypeEnum::Bounce;
  }
  return text == "Death" ? BulletTriggerTypeEnum::Death : BulletTriggerTypeEnum::None;
}

/// `otherwise` for a text that names no kind.
AniResType ParseResType(std::string_view text, AniResType otherwise) {
  if (text == "Sprite") {
    return AniResType::SpriteAni;
  }
  if (text == "Skeletal") {
    return AniResType::SkeletalAni;
  }
  if (text == "Explosion") {
    return AniResType::Particle;
  }
  return text == "Animation" ? AniResType::Animator : otherwise;
}

BattleAnimationTypeEnum ParseAnimationType(std::string_view text) {
  if (text == "Once") {
    return BattleAnimationTypeEnum::PlayOnce;
  }
  if (text == "Loop") {
    return BattleAnimationTypeEnum::LoopWait;
  }
  return text == "OnceLoop" ? BattleAnimationTypeEnum::OnceLoopOnce : BattleAnimationTypeEnum{};
}

}  // namespace

BulletAttr::BulletAttr(int bulletId) : _battleBulletCfg(&Tables().TbBattleBulletNew[bulletId]), BulletId(bulletId) {
  const cfg::BattleBulletNew& row = *_battleBulletCfg;
  TriggerType = ParseTrigger(row.TriggerType);
  TriggerType2 = ParseTrigger(row.TriggerType2);
  ResType = ParseResType(row.AssetType, AniResType{});
  HitAssetType = ParseResType(row.HitAssetType, AniResType::Animator);
  AnimationInType = ParseAnimationType(row.AniType);
  PrefabName = row.Prefab;
  // The row holds milliseconds: 250 becomes 0.25 seconds.
  DmgDelay = static_cast<float>(row.DamageTime) / 1000.0f;
  IsAllowBlock = row.AntiBlock > 0;
  TriggerWeaponId = row.TriggerPara;
  TriggerWeaponId2 = row.TriggerPara2;
  if (!row.AniIn.empty()) {
    AnimationInNames = GameTool::ConvertStringTo1DArray1WithString(row.AniIn);
  }
  AnimationOutName = row.AniOut;
  AnimationHitEffect = row.HitEffect;
  AnimationHitSound = row.HitSFX;
}

void BulletAttr::ReducePenetrate(int n) {
  // A limit of 0 is counted too: the first pass-through then takes LeftPenetrate to -1. A negative
  // limit leaves it unchanged.
  if (MaxPenetrate >= 0) {
    LeftPenetrate -= n;
  }
}

void BulletAttr::ReduceBoundTime(int n) {
  // Unlike for pass-throughs, a limit of 0 is not counted here, so LeftBoundTime stays at 0.
  if (MaxBoundTime > 0) {
    LeftBoundTime -= n;
  }
}

const std::string& BulletAttr::AniOutName() const {
  return _battleBulletCfg->AniOut;
}

}  // namespace velmarsk
