/*
 * Connects shared checkers to keys of the red-dot tree. The checkers live in one map that is built
 * at first use, and several components may listen to the same one. A component subscribes when it
 * wakes, marks its key with the current result when it starts, and marks it again at each change.
 */
#include "Game/UI/RedDotSystem/RedDotChecker.h"

#include <map>

#include "Game/UI/Car/UserCarSkillUpgradeChecker.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk {
namespace {

std::string NameOf(RedDotCheckerType type) {
  // A value without a described name is printed as its number.
  return boost::describe::enum_to_string(type, std::to_string(static_cast<int>(type)).c_str());
}

struct Checkers : Singleton<Checkers> {
  Checkers() { Add(RedDotCheckerType::CarSkillUpgrade, std::make_unique<UserCarSkillUpgradeChecker>()); }

  void Add(RedDotCheckerType type, std::unique_ptr<IRedDotChecker> checker) {
    // try_emplace leaves an existing entry alone, so a duplicate throws with the first checker
    // still in place and without running Init again.
    const auto [entry, isNew] = byType.try_emplace(type, std::move(checker));
    if (!isNew) {
      throw Error("Checker for type {} is already registered", NameOf(type));
    }
    entry->second->Init();
  }

  std::map<RedDotCheckerType, std::unique_ptr<IRedDotChecker>> byType;
};

}  // namespace

void RedDotCheckerFactory::RegisterChecker(RedDotCheckerType type, std::unique_ptr<IRedDotChecker> checker) {
  Checkers::Instance().Add(type, std::move(checker));
}

IRedDotChecker& RedDotCheckerFactory::GetChecker(RedDotCheckerType type) {
  const auto& byType = Checkers::Instance().byType;
  const auto entry = byType.find(type);
  return entry != byType.end() ? *entry->second : throw Error("No checker found for type {}", NameOf(type));
}

void RedDotChecker::WhenWoken() {
  _checker = RedDotCheckerFactory::GetChecker(RedDotCheckType);
  _checker->OnResultChange += {this, &RedDotChecker::Mark};
}

// The checker stays in the shared map after this component is gone, so the subscription has to be
// taken back here.
void RedDotChecker::WhenDestroyed() {
  if (_checker) {
    _checker->OnResultChange -= {this, &RedDotChecker::Mark};
  }
}

void RedDotChecker::Mark(bool result) {
  RedDotManager::Instance().MarkRedDot(RedDotKey, result);
}

}  // namespace velmarsk
