#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "Engine/Base/Action.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

class GameObject;

enum class FlyType { Energy = 1, Diamond = 2, Gold = 3, Item = 4, Exp = 5 };

/// How a row of a reward list flies: gold and diamonds to their counters, anything else as an item.
FlyType FlyTypeOfReward(int id);

/// Shows a reward arriving: a spray of icons springs out and then flies to the counter of its kind, in unscaled time.
/// It only shows. Grant the reward first: `onFinish` does not run when there is no counter, or no row for the item.
class FlyEffectManager : public Singleton<FlyEffectManager> {
 public:
  /// Without `targetPos` the icons go to the counter of `type`. Energy and experience items always go to their own.
  void ShowFly(Vec2 startPos, const std::optional<Vec2>& targetPos, FlyType type, int itemId, int count,
               const Action& onFinish = nullptr);
  void ShowFly(Ref<GameObject> startTrans, const std::optional<Vec2>& targetPos, FlyType type, int itemId, int count,
               const Action& onFinish = nullptr);

  static int GetShowCount(FlyType type, int count);
  /// `siblingIndex` -1 leaves the icons on top.
  void ShowEffect(Vec2 startPos, Vec2 targetPos, Ref<GameObject> parent, std::string_view iconPath, int siblingIndex,
                  int num, const Action& onFinish);

  /// The counters, which the main screen enters here.
  std::map<FlyType, Ref<GameObject>> FlyTargetTransforms;

 private:
  std::optional<Vec2> CounterOf(FlyType type) const;
};

}  // namespace velmarsk
