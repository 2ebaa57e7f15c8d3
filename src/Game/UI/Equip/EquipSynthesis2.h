#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/UI/Equip/EquipSynthesis2Base.h"

namespace velmarsk {

/// Shows a merge and sends it. The model applies each reply; a refusal closes the window with a message.
class EquipSynthesis2 : public LogicOf<EquipSynthesis2Base> {
 public:
  /// The values of the animator's "merge_state".
  static constexpr int kOneMaterial = 1;
  static constexpr int kTwoMaterials = 2;
  static constexpr int kOneTouch = 3;

  void OnBase() override;
  void OnShow() override;
  void Close() override;

 private:
  void ShowSingle(const EquipPtr& main, const std::vector<EquipPtr>& pieces, const std::vector<int>& items);
  void ShowOneTouch(const std::vector<EquipPtr>& mains, const std::vector<EquipPtr>& materials);
  void OnMerged(bool merged);

  AssetPtr<Template> _itemEquipRes;
};

}  // namespace velmarsk
