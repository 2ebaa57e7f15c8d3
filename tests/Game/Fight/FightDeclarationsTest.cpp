// The battle's declarations hold together: every header compiles, each concrete kind implements every operation that
// its bases leave open, and each logic is written for its view. There is nothing to run.

#include <type_traits>

#include "Game/Fight/Action/BattleAction.h"
#include "Game/Fight/Attributes/AttrFactory.h"
#include "Game/Fight/Attributes/AttributeCalculationStrategy.h"
#include "Game/Fight/Attributes/AttributeCode.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Attributes/IAttrStrategy.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Attributes/WeaponGroupAttrData.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Buff/BuffModify.h"
#include "Game/Fight/Buff/EventTrigger.h"
#include "Game/Fight/Builder/AbstractCharacterBuilder.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterBuilderSystem.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Builder/EnemyBuilder.h"
#include "Game/Fight/Builder/RoleBuilder.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Bullet/AnimatorBulletBase.h"
#include "Game/Fight/Bullet/AnimatorBulletLogic.h"
#include "Game/Fight/Bullet/BulletAnimatorModel.h"
#include "Game/Fight/Bullet/BulletFactory.h"
#include "Game/Fight/Bullet/BulletSkeletonModel.h"
#include "Game/Fight/Bullet/CommonBulletBase.h"
#include "Game/Fight/Bullet/CommonBulletLogic.h"
#include "Game/Fight/Bullet/NormalBullet.h"
#include "Game/Fight/Bullet/RayBullet.h"
#include "Game/Fight/Bullet/RayBulletBase.h"
#include "Game/Fight/Bullet/RayBulletLogic.h"
#include "Game/Fight/Bullet/SkeletalBulletBase.h"
#include "Game/Fight/Bullet/SkeletalBulletLogic.h"
#include "Game/Fight/Character/BlackMimicRole.h"
#include "Game/Fight/Character/EnemySkeletal.h"
#include "Game/Fight/Character/EnemySprite.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/DropElementBase.h"
#include "Game/Fight/Drop/DropElementFactory.h"
#include "Game/Fight/Drop/DropElementLogic.h"
#include "Game/Fight/Drop/DropItems.h"
#include "Game/Fight/Drop/IDropItem.h"
#include "Game/Fight/Enemy/CommonEnemyBase.h"
#include "Game/Fight/Enemy/CommonEnemyLogic.h"
#include "Game/Fight/Enemy/EnemyAnimatorModel.h"
#include "Game/Fight/Enemy/EnemySkeletalLogic.h"
#include "Game/Fight/Enemy/EnemySkeletalModelBase.h"
#include "Game/Fight/Enemy/EnemySkeletonModel.h"
#include "Game/Fight/Enemy/EnemySpriteLogic.h"
#include "Game/Fight/Enemy/EnemySpriteModelBase.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/Fence/Fence.h"
#include "Game/Fight/Fence/FenceBase.h"
#include "Game/Fight/Fence/FenceLogic.h"
#include "Game/Fight/Fence/IFence.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/FightGameLoop.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/FightPointTools.h"
#include "Game/Fight/FightTools.h"
#include "Game/Fight/FlightPath/AbstractFlightPath.h"
#include "Game/Fight/FlightPath/LineBackFlightPath.h"
#include "Game/Fight/FlightPath/LineFlightPath.h"
#include "Game/Fight/FlightPath/SpiralCurveFlightPath.h"
#include "Game/Fight/FlightPath/SpiralFixedDisFlightPath.h"
#include "Game/Fight/HpBar/HPBarBase.h"
#include "Game/Fight/HpBar/HPBarLogic.h"
#include "Game/Fight/HpBar/HpBarEnemyBase.h"
#include "Game/Fight/HpBar/HpBarEnemyLogic.h"
#include "Game/Fight/IFightSystem.h"
#include "Game/Fight/Logic/FightGameLogic.h"
#include "Game/Fight/Logic/PauseLogic.h"
#include "Game/Fight/Map/CameraFollow.h"
#include "Game/Fight/Map/StreamingMapManagers.h"
#include "Game/Fight/Map/WallBase.h"
#include "Game/Fight/Map/WallLogic.h"
#include "Game/Fight/Map/ZombieMapManager.h"
#include "Game/Fight/Mimic/Leg2D.h"
#include "Game/Fight/Mimic/MimicLegBase.h"
#include "Game/Fight/Mimic/MimicModelBase.h"
#include "Game/Fight/Mimic/MimicRoleLogic.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"
#include "Game/Fight/Projectile/BulletProjectile.h"
#include "Game/Fight/Projectile/MonsterProjectile.h"
#include "Game/Fight/Projectile/SelfProjectile.h"
#include "Game/Fight/Role/MoveJoyBase.h"
#include "Game/Fight/Role/RoleAnimatorModel.h"
#include "Game/Fight/Role/RoleLogic.h"
#include "Game/Fight/Role/RoleModelBase.h"
#include "Game/Fight/Role/RoleSkeletonModel.h"
#include "Game/Fight/Spawning/MonsterHandler.h"
#include "Game/Fight/Spawning/SpawningFactory.h"
#include "Game/Fight/Spawning/SpawningHandler.h"
#include "Game/Fight/Spawning/SpawningInfo.h"
#include "Game/Fight/Systems/CharacterSystem.h"
#include "Game/Fight/Systems/DropElementSystem.h"
#include "Game/Fight/Systems/MapSystem.h"
#include "Game/Fight/Systems/NotificationSystem.h"
#include "Game/Fight/Systems/RvoSystem.h"
#include "Game/Fight/Systems/SpawningSystem.h"
#include "Game/Fight/Systems/StatisticsSystem.h"
#include "Game/Fight/Systems/WeaponSystem.h"
#include "Game/Fight/Timer/CoroutineManager.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Fight/View/BaseAnimator.h"
#include "Game/Fight/View/BaseSkeleton.h"
#include "Game/Fight/View/BattleComponentBase.h"
#include "Game/Fight/View/ColliderProxyBase.h"
#include "Game/Fight/Warning/WarningTip.h"
#include "Game/Fight/Warning/WarningTipBase.h"
#include "Game/Fight/Warning/WarningTipLogic.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Fight/Weapon/BaseWeaponLogic.h"
#include "Game/Fight/Weapon/CommonWeaponBase.h"
#include "Game/Fight/Weapon/WeaponCar.h"
#include "Game/Fight/Weapon/WeaponCustomShoot.h"
#include "Game/Fight/Weapon/WeaponHold.h"
#include "Game/Fight/Weapon/WeaponRayShoot.h"
#include "Game/Fight/Weapon/WeaponsFactory.h"

namespace velmarsk {
namespace {

// True once no pure virtual function is left open. If a base gains an operation, a class that does
// not implement it fails here at compile time, before anything tries to create it. The trait needs
// the full class definition, so a forward declaration would not do. It says nothing about
// constructors: a concrete class may still need arguments.
template <class T>
constexpr bool kConcrete = !std::is_abstract_v<T>;

// The models.
static_assert(std::is_abstract_v<ICharacter> && std::is_abstract_v<IEnemy> && std::is_abstract_v<IRole>);
// One false operand fails the whole assertion, so a failure here leaves three actors to check for
// an operation left open.
static_assert(kConcrete<EnemySprite> && kConcrete<EnemySkeletal> && kConcrete<BlackMimicRole>);
// The first operand works the other way round: the base must keep at least one pure virtual
// function. Giving its last one a default body would make it possible to create bare attributes,
// and this line would fail.
static_assert(std::is_abstract_v<ICharacterAttr> && kConcrete<RoleAttr> && kConcrete<EnemyAttr>);
// Only the finished strategies and their factory are held to this; no claim is made about the
// interfaces behind them.
static_assert(kConcrete<RoleAttrStrategy> && kConcrete<EnemyAttrStrategy> && kConcrete<AttrFactory>);
// Keeps a weapon without a kind from being created: std::make_shared on an abstract class does not
// compile.
static_assert(std::is_abstract_v<AbstractWeapon>);
static_assert(kConcrete<WeaponCustomShoot> && kConcrete<WeaponRayShoot> && kConcrete<WeaponPosHold>);
// The enemy view tests create a WeaponBodyHold directly, so they depend on this as well.
static_assert(kConcrete<WeaponBodyHold> && kConcrete<WeaponCar> && kConcrete<WeaponsFactory>);
// NormalBullet is also declared as a plain local variable in the enemy view tests, which an
// abstract class would not allow.
static_assert(kConcrete<NormalBullet> && kConcrete<RayBullet> && kConcrete<BulletFactory>);
static_assert(std::is_abstract_v<AbstractProjectile>);
// A new projectile kind has to be added here by hand; nothing finds it automatically.
static_assert(kConcrete<BulletProjectile> && kConcrete<SelfProjectile> && kConcrete<MonsterProjectile>);
// The leading operand asks for the opposite of the two after it: the base path stays open, the
// line paths are complete.
static_assert(std::is_abstract_v<AbstractFlightPath> && kConcrete<LineFlightPath> && kConcrete<LineBackFlightPath>);
static_assert(kConcrete<SpiralCurveFlightPath> && kConcrete<SpiralFixedDisFlightPath>);
// Code that handles drops through IDropItem can hold a pointer to it but never an object of
// exactly that type.
static_assert(std::is_abstract_v<IDropItem> && kConcrete<OutFightBagItem> && kConcrete<DmgItem>);
// The gold test builds its items without the factory, as local variables, and so needs GoldItem to
// be complete by itself.
static_assert(kConcrete<MagnetItem> && kConcrete<HpItem> && kConcrete<GetSkillItem> && kConcrete<GoldItem>);
static_assert(kConcrete<SlotItem> && kConcrete<ExpItem> && kConcrete<DropElementFactory>);
static_assert(std::is_abstract_v<IFence> && kConcrete<Fence>);
// The character factory is used through its interface elsewhere in the tests, so an operation
// added there has to be implemented in CharacterFactory too.
static_assert(kConcrete<EnemyBuilder> && kConcrete<RoleBuilder> && kConcrete<CharacterFactory>);
// The handler base must stay abstract while its monster version is complete.
static_assert(std::is_abstract_v<SpawningHandler> && kConcrete<MonsterSpawningHandler>);
static_assert(kConcrete<ElementSpawningHandler> && kConcrete<NormalMonsterHandler> && kConcrete<BossMonsterHandler>);
// BaseBattleBuff has to be concrete despite its name: it can be created as it stands, so adding a
// pure virtual function to it fails here.
static_assert(kConcrete<BattleAction> && kConcrete<WarningTip> && kConcrete<BaseBattleBuff>);

// The systems.
static_assert(std::derived_from<CharacterSystem, IFightSystem> && std::derived_from<SpawningSystem, IFightSystem>);
// std::derived_from asks for public, unambiguous inheritance. A system that inherited IFightSystem
// privately would fail, although std::is_base_of would accept it.
static_assert(std::derived_from<MapSystem, IFightSystem> && std::derived_from<RvoSystem, IFightSystem>);
// Public inheritance lets a pointer to either system convert to IFightSystem without a cast.
// Whether the systems are concrete is not asked here.
static_assert(std::derived_from<WeaponSystem, IFightSystem> && std::derived_from<DropElementSystem, IFightSystem>);

// The views and their logics, as RegisterView pairs them.
template <class View, class Logic>
constexpr bool kPair = std::derived_from<View, typename Logic::ViewType>&& kConcrete<Logic>;

// The view must be the logic's ViewType or derive from it, so a logic written for a general view
// may serve a more special one, but not the reverse. Of the two, only the logic has to be
// concrete.
static_assert(kPair<EnemySpriteModelBase, EnemySpriteLogic> && kPair<EnemySkeletalModelBase, EnemySkeletalLogic>);
// ViewType may also be inherited from a base logic; the check then compares the view with the type
// named there.
static_assert(kPair<HPBarBase, HPBarLogic> && kPair<HpBarEnemyBase, HpBarEnemyLogic>);
static_assert(kPair<RoleModelBase, RoleLogic> && kPair<MimicModelBase, MimicRoleLogic>);
// The names do not reveal this pair, so changing the ViewType of Leg2D shows up here first.
static_assert(kPair<MimicLegBase, Leg2D>);
// BaseWeaponLogic is attached to a view itself and so must be complete, although its name suggests
// a mere base.
static_assert(kPair<CommonWeaponBase, BaseWeaponLogic>);
static_assert(kPair<CommonBulletBase, CommonBulletLogic> && kPair<AnimatorBulletBase, AnimatorBulletLogic>);
static_assert(kPair<SkeletalBulletBase, SkeletalBulletLogic> && kPair<RayBulletBase, RayBulletLogic>);
// The drop tests rely on this pair when they ask the view for its logic to get from a scene object
// back to its item.
static_assert(kPair<DropElementBase, DropElementLogic>);
// Three independent pairs share the line; one wrong ViewType among them is enough to stop the
// build.
static_assert(kPair<WarningTipBase, WarningTipLogic> && kPair<FenceBase, FenceLogic> && kPair<WallBase, WallLogic>);

// What pauses with the battle, and what does not.
static_assert(std::derived_from<CommonEnemyLogic, PauseLogic> && std::derived_from<RoleLogic, PauseLogic>);
// Inheritance carries on downwards: a logic that derives publicly from one of these pauses too,
// without a line of its own.
static_assert(std::derived_from<BaseWeaponLogic, PauseLogic> && std::derived_from<CommonBulletLogic, PauseLogic>);
static_assert(std::derived_from<DropElementLogic, PauseLogic> && std::derived_from<WarningTipLogic, PauseLogic>);
// The fence keeps the battle's logic base but must stay outside PauseLogic. Both halves matter:
// the second alone would still hold if the fence lost its battle base as well.
static_assert(std::derived_from<FenceLogic, FightGameLogic> && !std::derived_from<FenceLogic, PauseLogic>);
// These are ruled out only as PauseLogic; their actual bases are left open. Moving either under
// PauseLogic breaks the build, so the change has to be made here as well, on purpose.
static_assert(!std::derived_from<MimicRoleLogic, PauseLogic> && !std::derived_from<Leg2D, PauseLogic>);

}  // namespace
}  // namespace velmarsk
