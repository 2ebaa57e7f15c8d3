#pragma once

#include <memory>

namespace velmarsk {

class FightManager;
struct CharacterBuildParam;

/// The four steps that make an actor of one kind; CharacterBuilderSystem runs them in a fixed order.
class AbstractCharacterBuilder {
 public:
  virtual ~AbstractCharacterBuilder() = default;

  /// Keeps the parameter when it is of the builder's kind.
  virtual void SetBuildParam(std::shared_ptr<CharacterBuildParam> param) = 0;
  /// Takes the view object from the pool of its template, or makes one, places it and binds it.
  virtual void LoadAsset() = 0;
  /// Makes and fills the attributes, and hands them to the actor.
  virtual void SetCharacterAttr() = 0;
  /// Applies the actor's starting battle skills.
  virtual void AddSkill() = 0;
  /// Registers the actor with the battle.
  virtual void AddCharacterSystem(FightManager& manager) = 0;
};

}  // namespace velmarsk
