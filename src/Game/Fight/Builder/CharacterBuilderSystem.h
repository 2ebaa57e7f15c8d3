#pragma once

#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

class AbstractCharacterBuilder;

/// Runs a builder's steps in their order: attributes before the view object is bound, skills after it, so that their
/// weapons attach to the bound object. Owned by the character factory; the fight manager does not drive it.
class CharacterBuilderSystem : public IFightSystem {
 public:
  using IFightSystem::IFightSystem;

  /// SetCharacterAttr, LoadAsset, AddSkill, AddCharacterSystem.
  void Construct(AbstractCharacterBuilder& builder);
};

}  // namespace velmarsk
