#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/UI/RecyclingList.h"

namespace velmarsk {

class Sprite;

/// One reel of the slot machine: a looping column of icons, in which position p shows icon p mod the number of icons.
/// Its cell is a picture; the reel runs downwards, as on a real machine.
class SlotMachineScrollView : public RecyclingList {
 public:
  const std::vector<AssetPtr<Sprite>>& ViewData() const { return _viewData; }
  /// The pictures of the icons, sharp or blurred; every cell in view changes at once.
  void SetViewData(std::vector<AssetPtr<Sprite>> sprites);

  /// Resets the reel to `count` positions, looping when it has enough to fill its view without a gap.
  void ChangeItemsCountWithChecks(int count);
  bool CanLoop(int count) const;
  void ManageLoopingOnItemCountOrLayoutChanges(int count);

  /// Units a second along the reel; at 0 it stands.
  void SetReelSpeed(float speed);
  /// Glides on in its direction until `position` is in the middle of the view.
  void StopAt(int position, float seconds);

 protected:
  void FillCell(GameObject& cell, int index) override;
  /// Also checks the looping again once the view has changed its length.
  void LateUpdate() override;

 private:
  float ItemLength() const;
  float ViewportLength() const;

  std::vector<AssetPtr<Sprite>> _viewData;
  /// As the last check of the looping found it.
  float _checkedViewLength = 0;

  TEMPLATE_FIELDS(SlotMachineScrollView, RecyclingList, )
};

}  // namespace velmarsk
