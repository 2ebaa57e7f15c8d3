#pragma once

#include <string>

#include "Game/UI/Item/CommonPackUseBase.h"

namespace velmarsk {

/// Lets the player share out packs among their choices, and asks the server to open them. The window's parameters are
/// the pack's item id, and whether it comes from the bag; from anywhere else it is only a preview.
class CommonPackUse : public LogicOf<CommonPackUseBase> {
 public:
  /// The packs that no choice has taken yet.
  static int& CurRemainder();

  void OnBase() override;
  void OnShow() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

 private:
  void ShowChoices(int rewardId, bool isOpenInBag);
  void RefreshUseText();
  /// "position|packs,position|packs"
  std::string Choices() const;
  void Claim();

  int _id = 0;
  int _maxNum = 0;
};

}  // namespace velmarsk
