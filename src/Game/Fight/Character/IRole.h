#pragma once

#include <memory>

#include "Game/Fight/Character/ICharacter.h"

namespace velmarsk {

class RoleAttr;

/// The player's creature as a battle actor. There is one a battle, built by the role builder and held by the character
/// system as its main role.
class IRole : public ICharacter {
 public:
  // What the role adds.
  virtual void DoPlayKilledSound() = 0;
  virtual void DoShowKilledEffect() = 0;
  /// Back to full health after a revive.
  virtual void Revival() {}

  /// Null when the attributes are of another kind.
  std::shared_ptr<RoleAttr> GetRoleAttr() const;
};

}  // namespace velmarsk
