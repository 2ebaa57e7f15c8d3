#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Base/Action.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/FightConst.h"

namespace velmarsk {

class GameObject;
class ICharacter;
class WarningTipLogic;

/// A timed warning that a boss action shows before it strikes: a pooled marker aimed from the boss at a point, or put
/// on a target that it may follow. When its battle timer ends it reports a position and goes back to the pool, so it
/// stands still while the battle is paused.
///
/// The action that shows it keeps it until it ends.
class WarningTip : public Tracked, public std::enable_shared_from_this<WarningTip> {
 public:
  WarningTip(FightConst::WarningTypeEnum type, Vec3 bornPosition, float warningTime);

  /// Aims the marker from the birth position at `targetPoint` and starts the end timer. The position reported at the
  /// end is the vector from the birth position to the point, not the point itself.
  void StartWarningByPosition(Vec3 targetPoint, std::string_view markerName);
  /// Puts the marker on `target` and starts the end timer. The end reports where the target was, or is when followed.
  void StartWarningByTarget(const std::shared_ptr<ICharacter>& target, std::string_view markerName);
  /// Each unpaused frame, from the marker's logic: follows the target when asked to, a position marker by moving onto
  /// it and an arrow by turning towards it.
  void OnUpdate();
  /// Ends the timer and pushes the marker back to its pool.
  void Recycle();

  bool IsFollowTarget = false;
  /// With the position reported.
  ActionOf<Vec3> OnWarningEnd;

 private:
  /// From the pool of "Prefab/Fight/Effect/" and the name, else a new copy; nothing more without one.
  void ShowWarningNode(std::string_view markerName, Vec3 position);
  /// Turns the marker so that its up vector points along `_direction`.
  void PointAlongDirection();
  /// A new end timer of _warningTime, once, in place of the last.
  void StartTimerCalToEnd();
  void WarningEnd();

  FightConst::WarningTypeEnum _warningType;
  Vec3 _bornPosition;
  float _warningTime;
  std::string _objName;
  Ref<GameObject> _warningNode;
  std::weak_ptr<ICharacter> _target;
  /// The target's object, which a followed marker goes to.
  Ref<GameObject> _targetObject;
  Vec3 _direction{0};
  Vec3 _targetPosition{0};
  /// 0 for none.
  int _warningTimerId = 0;
  Ref<WarningTipLogic> _tipLogic;
};

}  // namespace velmarsk
