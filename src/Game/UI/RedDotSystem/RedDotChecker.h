#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/UI/RedDotSystem/IRedDotChecker.h"

namespace velmarsk {

enum class RedDotCheckerType { CarSkillUpgrade = 0 };
BOOST_DESCRIBE_ENUM(RedDotCheckerType, CarSkillUpgrade)

/// Holds the one checker of each type. The game's own are made at first use, so the player's data must be loaded.
class RedDotCheckerFactory {
 public:
  /// Also runs the checker's Init. Throws when the type has a checker already.
  static void RegisterChecker(RedDotCheckerType type, std::unique_ptr<IRedDotChecker> checker);
  /// Throws when the type has none.
  static IRedDotChecker& GetChecker(RedDotCheckerType type);
};

/// Lets a shared checker drive a key, also while this object is hidden.
class RedDotChecker : public Component {
 public:
  std::string RedDotKey;
  RedDotCheckerType RedDotCheckType = RedDotCheckerType::CarSkillUpgrade;

 protected:
  void WhenWoken() override;
  void WhenDestroyed() override;
  void WhenStarted() override { Mark(_checker->Result()); }

 private:
  void Mark(bool result);

  Ref<IRedDotChecker> _checker;

  TEMPLATE_FIELDS(RedDotChecker, Component, RedDotKey, RedDotCheckType)
};

}  // namespace velmarsk
