#pragma once

#include <memory>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/Drop/DropElementBase.h"
#include "Game/Fight/Logic/PauseLogic.h"

namespace velmarsk {

class IDropItem;
class IRole;

/// Flies a picked-up drop to the role: first away from it, slowing, then towards it until it is within 3 units, where
/// the drop takes effect. It leads collider lookups to its drop.
class DropElementLogic : public LogicOf<DropElementBase, PauseLogic> {
 public:
  static constexpr float moveAwaySpeedMin = 5;
  static constexpr float moveAwaySpeed = 200;
  static constexpr float moveSpeedMin = 250;
  static constexpr float moveSpeed = 250;
  /// Moving away, for a drop picked up within 5 units, and otherwise.
  static constexpr float reverseDistanceShort = 15;
  static constexpr float reverseDistance = 25;

  void OnBase() override;
  /// Both clear the flight.
  void OnEnabled() override;
  void OnDisabled() override;
  std::shared_ptr<ICharacter> GetCharacter() const override { return nullptr; }
  std::shared_ptr<IDropItem> GetDropItem() const override { return dropItem; }
  virtual void SetOwner(std::shared_ptr<IDropItem> item) { dropItem = std::move(item); }

  /// Switches the drop's collider off and starts the flight.
  void StartCollectFly();
  /// The battle's own flow does not use it.
  void StopCollectFly() { hasOwn = false; }
  /// Clears the flight.
  void Init();

 protected:
  /// Also the flight.
  void OnPauseUpdate() override;

 private:
  void UpdateFlyElement();

  /// The drop it shows; the view keeps it while it lies on the field.
  std::shared_ptr<IDropItem> dropItem;
  bool hasOwn = false;
  bool isMovingAway = false;
  bool isMovingToPlayer = false;
  std::shared_ptr<IRole> player;
  Vec3 startPosition{0};
  Vec3 reverseVelocity{0};
  float reverseDist = 0;
  float reverseDistSquare = 0;
  Vec3 _direction{0};
  float _spd = 0;
  float spdFactor = 0;
  float curDistSquare = 0;
};

}  // namespace velmarsk
