#pragma once

#include "Game/UI/Talent/ItemTalentBase.h"

namespace cfg {
struct PlayerTalent;
}

namespace velmarsk {

class Arguments;

/// Draws a row of the talent tree from the model, and follows the unlocks that happen while it shows.
class ItemTalent : public LogicOf<ItemTalentBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init(int id);

 private:
  void ShowLevelMark(const cfg::PlayerTalent& talent) const;
  void ShowLines(int row) const;
  void ShowLeftNode(const cfg::PlayerTalent& talent) const;
  void ShowRightNode(int row) const;
  /// The extra talent beside the row's main one; null when there is none.
  const cfg::PlayerTalent* Extra() const;
  int Row() const;

  void OnClick(int kind);
  void OnTalentUnlock(const Arguments& unlock);
  void OnMainUnlock(int id);
  void OnExtraUnlock(int id);
};

}  // namespace velmarsk
