/*
 * Reads a weapon's table row into working units, recomputes single fields when summed modifiers
 * arrive, and answers lookups that need no weapon object. Construction finds the row, then the
 * kinds, then the numbers. The row pointer is kept, because modifiers start again from the row's
 * values, so the table row must outlive the weapon. The same unit conversions stand in
 * ParseNumbers, UpdateWeaponByAttributeData and GetWeaponDefaultAttribute, and a change to one has
 * to be made in all three.
 */
#include "Game/Fight/Attributes/WeaponAttribute.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Parse.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

using namespace FightConst;
using Code = AttributeCode;

// Divisors that bring the row's whole numbers to seconds and factors: 1500 becomes 1.5 with the
// first, 15000 with the second.
constexpr float kThousand = 1000;
constexpr float kTenThousand = 10000;

/// The kind that a text names; an unknown text keeps `kind` as it is.
template <class Kind, size_t N>
void ParseKind(std::string_view text, const std::array<std::pair<std::string_view, Kind>, N>& names, Kind& kind) {
  // The comparison is exact, so case and spaces count.
  for (const auto& [name, value] : names) {
    if (text == name) {
      kind = value;
      return;
    }
  }
}

// The stated size has to follow the list. Too small a size does not compile; too large a one adds
// entries with an empty name, which an empty table text would match.
constexpr std::array<std::pair<std::string_view, WeaponTriggerTypeEnum>, 3> kTriggerTypes = {{
    {"AttackRange", WeaponTriggerTypeEnum::AttackRange},
    {"ScreenRange", WeaponTriggerTypeEnum::ScreenRange},
    {"NoTrigger", WeaponTriggerTypeEnum::NoTrigger},
}};
constexpr std::array<std::pair<std::string_view, WeaponTypeEnum>, 5> kWeaponTypes = {{
    {"ShotCommon", WeaponTypeEnum::ShotCommon},
    {"ShotRay", WeaponTypeEnum::ShotRay},
    {"PosCreate", WeaponTypeEnum::PosCreate},
    {"BodyCreate", WeaponTypeEnum::BodyCreate},
    {"Car", WeaponTypeEnum::Car},
}};
// The table's words are not always the enumerators' names: "Bessel" selects BezierCurve and
// "Spiral" selects SpiralCurve.
constexpr std::array<std::pair<std::string_view, WeaponMoveTypeEnum>, 5> kMoveTypes = {{
    {"Linear", WeaponMoveTypeEnum::Linear},
    {"Bessel", WeaponMoveTypeEnum::BezierCurve},
    {"Spiral", WeaponMoveTypeEnum::SpiralCurve},
    {"LineBack", WeaponMoveTypeEnum::LineBack},
    {"SpiralFixedDis", WeaponMoveTypeEnum::SpiralFixedDis},
}};
// Bullet matters beyond the kind itself, because it makes ParseNumbers read UnitPara as a bullet
// id.
constexpr std::array<std::pair<std::string_view, UnitTypeEnum>, 3> kUnitTypes = {{
    {"Bullet", UnitTypeEnum::Bullet},
    {"Monster", UnitTypeEnum::Monster},
    {"Self", UnitTypeEnum::Self},
}};
constexpr std::array<std::pair<std::string_view, OffsetTypeEnum>, 4> kOffsetTypes = {{
    {"OffsetNone", OffsetTypeEnum::OffsetNone},
    {"OffsetPoint", OffsetTypeEnum::OffsetPoint},
    {"OffsetCircular", OffsetTypeEnum::OffsetCircular},
    {"OffsetSquare", OffsetTypeEnum::OffsetSquare},
}};
// "EnemyNearest" and "EnemyRandom" have their two words the other way round in the enumerators.
constexpr std::array<std::pair<std::string_view, TargetTypeEnum>, 7> kTargetTypes = {{
    {"Self", TargetTypeEnum::Self},
    {"Player", TargetTypeEnum::Player},
    {"EnemyNearest", TargetTypeEnum::NearestEnemy},
    {"EnemyRandom", TargetTypeEnum::RandomEnemy},
    {"RandomPos", TargetTypeEnum::RandomPosition},
    {"DefaultAngle", TargetTypeEnum::DefaultAngle},
    {"FacingAngle", TargetTypeEnum::FacingAngle},
}};
constexpr std::array<std::pair<std::string_view, TargetNumberTypeEnum>, 5> kTargetNumbers = {{
    {"Single", TargetNumberTypeEnum::Single},
    {"Multiple", TargetNumberTypeEnum::Multiple},
    {"NoTarget", TargetNumberTypeEnum::NoTarget},
    {"MultipleDeduplication", TargetNumberTypeEnum::MultipleDeduplication},
    {"EveryBulletEnemy", TargetNumberTypeEnum::EveryBulletEnemy},
}};

// Reads one entry of a split ShotAngel. The entry is fetched through the table and not as
// parts[index], since a text with a single number has nothing at index 1.
float ParseAngle(const cfg::BattleWeaponNew& row, const std::vector<std::string_view>& parts, int index) {
  float angle = 0;
  ParseValue(Tables().TbBattleWeaponNew.EntryOf(row, parts, index), angle);
  return angle;
}

}  // namespace

WeaponAttribute::WeaponAttribute(int weaponId) : WeaponId(weaponId) {
  InitAttr();
}

// The row has to be found first, because both parsers read through Row(), which dereferences the
// pointer without a test.
void WeaponAttribute::InitAttr() {
  _battleWeaponCfg = &Tables().TbBattleWeaponNew.Get(WeaponId);
  ParseKinds();  // First, because the hit effect depends on the unit.
  ParseNumbers();
}

// The kind fields start out value-initialised, so a text that its array lacks leaves the
// enumerator of value 0 and reports nothing.
void WeaponAttribute::ParseKinds() {
  ParseKind(Row().TriggerType, kTriggerTypes, TriggerType);
  ParseKind(Row().WeaponType, kWeaponTypes, WeaponType);
  ParseKind(Row().ShotType, kMoveTypes, WeaponMoveType);
  ParseKind(Row().UnitType, kUnitTypes, UnitType);
  ParseKind(Row().OffsetType, kOffsetTypes, OffsetType);
  ParseKind(Row().TargetType, kTargetTypes, TargetType);
  ParseKind(Row().TargetNum, kTargetNumbers, TargetNumberType);
}

// Times are divided by 1000 and shares by 10000, while ranges, speeds and counts are taken as they
// stand: an AttAtkSec of 1500 gives a WeaponCd of 1.5, an AttDmg of 12000 a DamageRatio of 1.2.
// The damage increase and critical fields are not read from the row and stay 0 until a modifier
// sets them.
void WeaponAttribute::ParseNumbers() {
  const cfg::BattleWeaponNew& row = Row();
  MergeWeaponId = row.MergeID;
  WeaponGroupId = row.Group;
  UnitPara = row.UnitPara;
  WeaponRange = static_cast<float>(row.DmgRange);
  DamageRatio = static_cast<float>(row.AttDmg) / kTenThousand;
  WeaponCd = static_cast<float>(row.AttAtkSec) / kThousand;
  DmgInterval = static_cast<float>(row.AttDmgSec) / kThousand;
  ShotTimes = row.AttShotTimes;
  ShootInterval = static_cast<float>(row.ShotCD) / kThousand;
  ShotNumber = row.AttShotNum;
  // "30|90" gives an interval of 30 and a maximum of 90. An empty text keeps the defaults of 0 and
  // 360.
  if (!row.ShotAngel.empty()) {
    const std::vector<std::string_view> parts = Split(row.ShotAngel, '|');
    ShotAngelInterval = ParseAngle(row, parts, 0);
    ShotMaxAngel = ParseAngle(row, parts, 1);
  }
  BulletSize = static_cast<float>(row.AttBulletSize) / kTenThousand;
  BulletSpd = static_cast<float>(row.AttBulletSpd);
  MaxBoundTime = row.AttRebTimes;
  IsActivityTrigger = row.IsActiveTrigger > 0;
  BoundDmg = static_cast<float>(row.AttRebDmg) / kTenThousand;
  PenTimes = row.AttPenTimes;
  PenDmg = static_cast<float>(row.AttPenDmg) / kTenThousand;
  BulletLife = static_cast<float>(row.AttLife) / kThousand;
  Block = row.AttBlock;
  PullSpeed = row.AttAttraction;
  WeaponLife = static_cast<float>(row.WeaponLife) / kThousand;
  // UnitPara is a bullet id only for the Bullet unit, so the bullet table must not be asked for
  // the other kinds.
  BulletHitEffect = UnitType == UnitTypeEnum::Bullet ? Tables().TbBattleBulletNew.Get(UnitPara).HitEffect
                                                     : std::string(kDefaultHitEffect);
}

// A ratio of 0.25 on an attack of 10 gives 2.5 and so 3. The result is 0 until
// UpdateOriginAttackValue has supplied the owner's attack.
int WeaponAttribute::GetAttackValue() const {
  return CeilToInt(DamageRatio * static_cast<float>(OriginAttackValue));
}

// The draw is made before the rates are looked at, so a call uses up one number of the shared
// stream even at a rate of 0; testing the rate first would shift the later draws. Rates of 500 and
// 1500 add up to 2000, which beats the draws 0 to 1999, a chance of 20 %.
bool WeaponAttribute::IsRandomCritical(float otherRate) const {
  const auto draw = static_cast<float>(Random::Shared().Range(0, 10000));
  const float rate = CriticalRate + otherRate;
  return rate > 0 && rate > draw;
}

// Expects the sum for a code, not its parts: the cases start from the row, so of two parts passed
// in turn only the last would remain. If the row has 1 projectile and the modifier adds 2, the
// field becomes 3, and it is still 3 after a second call.
void WeaponAttribute::UpdateWeaponByAttributeData(const SkillAttributeData& modifier,
                                                  const SkillAttributeData* /*extra*/) {
  // A modifier that gives infinity or NaN is skipped, and leaves the field as it was.
  if (!std::isfinite(modifier.GetCalculateValue())) {
    return;
  }
  // Computes from the given base and not from the field's present value. A finite modifier can
  // still lead to a result that is not finite, hence the second test.
  const auto set = [&](float& field, float base) {
    if (const float value = modifier.CalculateAttributeValue(base); std::isfinite(value)) {
      field = value;
    }
  };
  // Counts lose their fraction: a computed 2.9 is stored as 2.
  const auto setInt = [&](int& field, int base) {
    if (const float value = modifier.CalculateAttributeValue(static_cast<float>(base)); std::isfinite(value)) {
      field = TruncateToInt(value);
    }
  };
  const cfg::BattleWeaponNew& row = Row();
  switch (modifier.AttrCode) {
    // The row has no base for the damage increase, so the modifier's own value is stored and no
    // strategy is used.
    case Code::DamageIncrease:
      IncreaseValue = TruncateToInt(modifier.GetCalculateValue());
      break;
    case Code::DamageIncreasePercentage:
      IncreasePercentageValue = modifier.GetCalculateValue();
      break;
    // The plain and the percentage code share a field and a base; what sets them apart is the
    // strategy that each code's attribute row selects.
    case Code::AttackFrequency:
    case Code::AttackFrequencyPercentage:
      set(WeaponCd, static_cast<float>(row.AttAtkSec) / kThousand);
      break;
    case Code::ShotNumber:
      setInt(ShotNumber, row.AttShotNum);
      break;
    case Code::BulletSize:
      set(BulletSize, static_cast<float>(row.AttBulletSize) / kTenThousand);
      break;
    case Code::BulletSpeed:
      set(BulletSpd, static_cast<float>(row.AttBulletSpd));
      break;
    case Code::DamageCoefficient:
      set(DamageRatio, static_cast<float>(row.AttDmg) / kTenThousand);
      break;
    case Code::DamageFrequency:
    case Code::DamageFrequencyPercentage:
      set(DmgInterval, static_cast<float>(row.AttDmgSec) / kThousand);
      break;
    case Code::ShotTimes:
      setInt(ShotTimes, row.AttShotTimes);
      break;
    case Code::SurvivalTime:
      set(BulletLife, static_cast<float>(row.AttLife) / kThousand);
      break;
    case Code::CriticalRate:
      CriticalRate = modifier.AttrValue;  // Per 10000 as it stands, like the chance it is drawn against.
      break;
    case Code::CriticalDamagePercentage:
      CriticalDamagePercentage = modifier.GetCalculateValue();
      break;
    case Code::BounceTimes:
      setInt(MaxBoundTime, row.AttRebTimes);
      break;
    case Code::BounceDamageFactor:
      set(BoundDmg, static_cast<float>(row.AttRebDmg) / kTenThousand);
      break;
    case Code::PenetrationTimes:
      setInt(PenTimes, row.AttPenTimes);
      break;
    case Code::PenetrationDamageFactor:
      set(PenDmg, static_cast<float>(row.AttPenDmg) / kTenThousand);
      break;
    case Code::CanBlock:
      setInt(Block, row.AttBlock);
      break;
    case Code::AttackRange:
      set(WeaponRange, static_cast<float>(row.DmgRange));
      break;
    // Codes such as Health or MovementSpeed belong to the actor and end here.
    default:
      break;
  }
}

// Reads the table directly, so modifiers applied to an existing weapon do not show. Damage
// increase and critical codes give 0, as the row holds no value for them; a 0 can also be the
// row's own number.
float WeaponAttribute::GetWeaponDefaultAttribute(int code, int weaponId) {
  const cfg::BattleWeaponNew& row = Tables().TbBattleWeaponNew.Get(weaponId);
  switch (static_cast<Code>(code)) {
    case Code::AttackFrequency:
    case Code::AttackFrequencyPercentage:
      return static_cast<float>(row.AttAtkSec) / kThousand;
    case Code::ShotNumber:
      return static_cast<float>(row.AttShotNum);
    case Code::BulletSize:
      return static_cast<float>(row.AttBulletSize) / kTenThousand;
    case Code::BulletSpeed:
      return static_cast<float>(row.AttBulletSpd);
    case Code::DamageCoefficient:
      return static_cast<float>(row.AttDmg) / kTenThousand;
    case Code::DamageFrequency:
    case Code::DamageFrequencyPercentage:
      return static_cast<float>(row.AttDmgSec) / kThousand;
    case Code::ShotTimes:
      return static_cast<float>(row.AttShotTimes);
    case Code::SurvivalTime:
      return static_cast<float>(row.AttLife) / kThousand;
    case Code::BounceTimes:
      return static_cast<float>(row.AttRebTimes);
    case Code::BounceDamageFactor:
      return static_cast<float>(row.AttRebDmg) / kTenThousand;
    case Code::PenetrationTimes:
      return static_cast<float>(row.AttPenTimes);
    case Code::PenetrationDamageFactor:
      return static_cast<float>(row.AttPenDmg) / kTenThousand;
    case Code::CanBlock:
      return static_cast<float>(row.AttBlock);
    case Code::AttackRange:
      return static_cast<float>(row.DmgRange);
    default:
      return 0;
  }
}

// The pairing decides which stored level belongs to which skill, so exchanging two keys would give
// each skill the other's level.
std::string_view WeaponAttribute::PlayerWeaponSkillKey(PlayerWeaponSkillId id) {
  switch (id) {
    case PlayerWeaponSkillId::ArcaneMissile:
      return LocalStorageId::PLAYER_SKILL_LEVEL_1;
    case PlayerWeaponSkillId::FireBall:
      return LocalStorageId::PLAYER_SKILL_LEVEL_2;
    case PlayerWeaponSkillId::IceArrow:
      return LocalStorageId::PLAYER_SKILL_LEVEL_3;
    case PlayerWeaponSkillId::Spike:
      return LocalStorageId::PLAYER_SKILL_LEVEL_4;
    case PlayerWeaponSkillId::Boomerang:
      return LocalStorageId::PLAYER_SKILL_LEVEL_5;
    default:
      return "";
  }
}

// An id without a key gives 0 and storage is not asked.
int WeaponAttribute::GetPlayerWeaponSkillLevel(PlayerWeaponSkillId id) {
  const std::string_view key = PlayerWeaponSkillKey(id);
  return key.empty() ? 0 : LocalStorage::GetClamped(key, kPerUser, 0, 0, std::numeric_limits<int>::max());
}

}  // namespace velmarsk
