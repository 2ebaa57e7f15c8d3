#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/View/ComponentLogic.h"
#include "Engine/Tween/Tween.h"
#include "Game/Fight/Enemy/CommonEnemyBase.h"
#include "Game/Fight/Logic/PauseLogic.h"

namespace velmarsk {

class AbstractBullet;
class AbstractWeapon;
class CircleCollider;
class CrowdAgent;
class GameObject;
class IEnemy;

/// Moves an enemy's view through its crowd-avoidance agent, faces it, sorts it by height, and plays its hurt squash,
/// hit effects and death; the kinds add their animations. It runs only while the battle runs.
class CommonEnemyLogic : public LogicOf<CommonEnemyBase, PauseLogic> {
 public:
  /// The weapon group whose hit effects stay on while it keeps hitting, one per effect.
  static constexpr int TentacleWeaponGroupId = 3001;
  /// The change of height after which the sort order is renewed.
  static constexpr float SortingThresholdConst = 30.0f;

  CommonEnemyLogic();

  // The squash of a hurt, in three steps; these values are the frame-animated enemies'.
  virtual float XScaleMultiplierStep1() const { return 0.75f; }
  virtual float YScaleMultiplierStep1() const { return 1.25f; }
  virtual float XScaleMultiplierStep2() const { return 1; }
  virtual float YScaleMultiplierStep2() const { return 0.8f; }
  virtual float XScaleMultiplierStep3() const { return 0.8f; }
  virtual float YScaleMultiplierStep3() const { return 1.15f; }
  virtual float ScaleDuration() const { return 0.1f; }
  /// The body's scale at the start of a squash.
  virtual Vec3 HurtInitialScale() const { return Vec3(0); }
  /// Faces right when set. The base does nothing.
  virtual void SetFlipX(bool /*isFlip*/) {}
  /// Each unpaused frame while movement is allowed and the enemy lives: follows the agent and renews the sort order.
  virtual void OnMovementUpdate();
  virtual void SetSortOrder(int order);
  /// Where hits land.
  virtual Ref<GameObject> GetHitPoint() const;

  std::shared_ptr<ICharacter> GetCharacter() const override;
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  // What the enemy model asks of its view.

  /// Binds the model: movement allowed, no scripted move, and a new agent.
  void SetEnemy(const std::shared_ptr<IEnemy>& enemy);
  /// Stopped, the agent may not move and the view turns to the role when it is far to one side.
  void StartMove(bool start);
  /// A speed of 0 or less ends the scripted move.
  void ChangeCustomMoveType(Vec3 direction, float speed);
  /// Places the view and its agent at once.
  void SetForcePosition(bool start, Vec3 position);
  void UpdateRvoMaxSpeed(float speed);
  /// Gives the agent back.
  void RemoveRvoAgent();
  /// Unless a squash plays already.
  void HurtAnimationTween();
  /// The bullet's hit effect on the hit point, sized by the enemy's type.
  void ShowHitEffect(const AbstractBullet& bullet);
  /// Every effect with `stopAll`, else those of a weapon of TentacleWeaponGroupId.
  void StopHitEffect(bool stopAll, const std::shared_ptr<AbstractWeapon>& weapon);
  /// The health bar's update, for the model's OnHpChange.
  ActionOf<int, int> GetHpBarAction();

  bool IsInDamageZone = false;
  bool IsPlayingAttackAnimation = false;
  bool IsDying = false;
  /// Unit heading of a straight-line mover, else zero.
  Vec3 Direction{0};

 protected:
  void OnPauseUpdate() override;
  /// Once started and bound: marks the model ready, and faces a straight-line mover its way.
  void CheckInitSuc();
  void AddRvoAgent();
  /// A boss turns at once; others after a random delay of up to a second.
  void CheckStartSetFlipX(bool isFlip);
  void CheckFlipWithPosition();
  void InitializeHurtSequence();
  Vec3 GetHitEffectScale(std::string_view effectName) const;
  /// The rest pose of the kind, once initialised.
  virtual void InitShow() {}
  /// A falling enemy drops its health bar: a kill by a fixed amount never empties it.
  void ShowHpBar(bool shown);

  Vec3 FlipTrueScale{1};
  Vec3 OriginalScale{1};
  Ref<CrowdAgent> _agent;
  float _colliderRadius = 3;
  Ref<CircleCollider> _damageCollider;
  float _curSortingY = 0;
  Vec3 _customDirection{0};
  float _customSpeed = 0;
  bool _isCustomMove = false;
  float _delayFlipXTime = 0;
  float _flipXRoundTime = 0;
  Vec3 _hurtMidScaleStep1{1};
  Vec3 _hurtMidScaleStep2{1};
  Vec3 _hurtMidScaleStep3{1};
  /// Kept paused between hurts and restarted.
  Tween _hurtSequence;
  bool _allowMove = true;
  bool _isStarted = false;
  /// The child "Body", which is squashed and mirrored.
  Ref<GameObject> BodyTransform;
  std::weak_ptr<IEnemy> OwnEnemy;
  /// The role's view object.
  Ref<GameObject> Target;
  Vec3 ownVelocity{0};
  Vec3 combinedVelocity{0};
  /// The hit effects of one template that play on this enemy.
  struct PlayingEffects {
    std::string path;
    std::vector<Ref<GameObject>> effects;
  };
  /// In the order in which their paths began to play here, none empty. An enemy only ever shows the few hit effects
  /// of the weapons that hit it, so a list serves better than a map.
  std::vector<PlayingEffects> _activeEffects;

 private:
  /// Still playing on `hitPoint`: an effect that ran its length went back to its pool, and may play on another enemy
  /// since.
  static bool IsOwnEffect(const Ref<GameObject>& effect, const Ref<GameObject>& hitPoint);
  void ForgetFinishedEffects(const Ref<GameObject>& hitPoint);
  /// Null when none of the effect of that name, in the effect folder, plays here.
  PlayingEffects* PlayingOf(std::string_view name);
  static void ReturnEffects(const PlayingEffects& playing, const Ref<GameObject>& hitPoint);
};

}  // namespace velmarsk
