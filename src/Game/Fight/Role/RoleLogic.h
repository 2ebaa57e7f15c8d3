#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/Logic/PauseLogic.h"
#include "Game/Fight/Role/RoleModelBase.h"

namespace velmarsk {

class Collider;
class CrowdAgent;
class DamgeColliderBase;
class IRole;
class MimicRoleLogic;

/// Moves the role by the virtual joystick in each fixed step, turns it, keeps it out of walls and keeps its crowd
/// obstacle with it; forwards its body contacts to actors and fences, and plays its animations and hit effects for
/// the role actor.
class RoleLogic : public LogicOf<RoleModelBase, PauseLogic> {
 public:
  /// The radius that the role asks of its crowd agent.
  static constexpr float kAgentRadius = 5;
  /// How far ahead a step looks for walls.
  static constexpr float kWallProbe = 2;

  /// Takes the body contacts of the view.
  void OnBase() override;
  void OnEnabled() override;
  /// Records the body's scale and marks the role ready.
  void OnStart() override;
  void OnDisabled() override;
  std::shared_ptr<ICharacter> GetCharacter() const override;

  /// Linked by the role when it takes its view object.
  void SetRole(const std::shared_ptr<IRole>& role) { _role = role; }
  /// The legs, when the battle uses them.
  void SetMimicLeg(Ref<MimicRoleLogic> legs) { _myMimicLeg = legs; }
  /// An agent that does not move, at the role's position.
  void AddRvoObstacle();
  /// A body contact: the actor's or the fence's BodyColliderTrigger with the role.
  void OnTriggerDmg(Collider& collider, DamgeColliderBase& proxy, bool enter);

  // For the role actor; each does nothing for a missing figure.
  void PlayHitState();
  /// The eating animation.
  void PreAttackSucEnd();
  void PlayDied();
  void PlayIdle();
  void PlayRun();
  void UserRoleSkin(const std::vector<std::string>& skinNames);
  /// An empty name does nothing.
  void UserRoleWeaponBone(std::string_view boneName);
  /// The effect "Prefab/Fight/Effect/" and the name, on the view; an empty name does nothing.
  void ShowHitEffect(FightConst::AniResType type, std::string_view effectName);

 protected:
  void OnFixedPauseUpdate() override;

 private:
  /// Frozen, or of no speed: nothing. Otherwise turns, tells the legs, stops at walls and moves with its obstacle.
  void UpdateMovement();

  Ref<MimicRoleLogic> _myMimicLeg;
  bool _isStarted = false;
  std::weak_ptr<IRole> _role;
  float _speed = 0;
  bool _isFacingRight = false;
  Vec3 _initScale{1};
  Vec3 _flipTrueScale{1};
  Ref<CrowdAgent> _agent;
};

}  // namespace velmarsk
