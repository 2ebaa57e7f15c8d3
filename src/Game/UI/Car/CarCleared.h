#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/CarClearedBase.h"

namespace velmarsk {

/// Shows how a car run went and, on close, pays what the car collected in gold and goes back to the lobby.
class CarCleared : public LogicOf<CarClearedBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void Close() override { OnClose(); }

  /// The mark that the distance bar runs towards: that of the first box not yet claimed, the last one when all are,
  /// the first one for a car without a record.
  static int TargetDistance(int carId);

 private:
  void ShowTip(int deadType) const;
  void ShowReward();
  void ShowDistanceBar() const;
  void OnClose();

  GameTool::IntRows _rewardList;
  std::vector<Vec2> _itemPosList;
  int _distance = 0;
};

}  // namespace velmarsk
