#include "Game/Fight/Builder/CharacterBuilderSystem.h"

#include "Game/Fight/Builder/AbstractCharacterBuilder.h"

namespace velmarsk {

void CharacterBuilderSystem::Construct(AbstractCharacterBuilder& builder) {
  // The attributes exist before the view is bound, and the skills come after it, so that their weapons hang on it.
  builder.SetCharacterAttr();
  builder.LoadAsset();
  builder.AddSkill();
  builder.AddCharacterSystem(Manager);
}

}  // namespace velmarsk
