#pragma once

#include "Game/UI/Talent/TalentMainBase.h"

namespace cfg {
struct PlayerTalent;
}

namespace velmarsk {

class Arguments;
class ItemTalentBase;
struct TalentTipsData;

/// Builds the tree afresh on every visit, and opens the tips beside a tapped node, scrolling the list first when the
/// panel would not fit on the screen there.
class TalentMain : public LogicOf<TalentMainBase> {
 public:
  /// How long the list takes to bring a node into a place where its tips fit.
  static constexpr float kScrollSeconds = 0.3f;

  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Init();
  void OnShowTips(const TalentTipsData& data);
  void OnTalentUnlock(const Arguments& unlock);
  /// Moves the panel to the node; false when the row has no such node.
  bool PlaceTips(const ItemTalentBase& row, int kind) const;
  void ShowTips(int talentId, bool showUnlock) const;

  /// How far the panel had to move to fit the screen, when it was last measured.
  Vec3 _offset{0};
};

}  // namespace velmarsk
