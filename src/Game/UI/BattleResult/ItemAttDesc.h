#pragma once

#include <string>

#include "Game/UI/BattleResult/ItemAttDescBase.h"

namespace velmarsk {

/// Fills the rows of the role's attributes, one for each code that tuning constant 538 lists, in its order.
class ItemAttDesc : public LogicOf<ItemAttDescBase> {
 public:
  static constexpr std::string_view kTemplate = "Prefab/UI/Battle/ItemAttDesc";

  /// Empties `parent` and gives it the rows of the battle's role.
  static void FillAttContent(Ref<GameObject> parent);
  /// How a row shows `value` of `code`: a plain number, or a percentage for the shares.
  static std::string FormatValue(int code, float value);

  void Init(int code, float value);
  void SetParent(Ref<GameObject> parent);
};

}  // namespace velmarsk
