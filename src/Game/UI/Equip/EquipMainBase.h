#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;

/// The equipment tab of the main screen: the player's attack and health, the six worn parts, the grid of the pieces
/// not worn, the blueprints and part materials held, the sort button and the way to the merge screen.
class EquipMainBase : public ComponentBase {
 public:
  /// The main screen calls it each time the tab is chosen.
  void Init() { _init(); }
  void OnCompoundEquipClick();
  void OnQualitySortClick() { _onQualitySortClick(); }
  void OnLevelSortClick() { _onLevelSortClick(); }
  void OnTypeSortClick() { _onTypeSortClick(); }

  Ref<Text> _textATK;
  Ref<Text> _textHP;
  /// The sort button's three looks, each naming the order in force.
  Ref<GameObject> _btnQuality;
  Ref<GameObject> _btnLevel;
  Ref<GameObject> _btnType;
  // Each slot holds an equipment icon, and hides while its part is empty.
  Ref<GameObject> _wearWeapon;
  Ref<GameObject> _wearNecklace;
  Ref<GameObject> _wearGloves;
  Ref<GameObject> _wearArmer;
  Ref<GameObject> _wearBelt;
  Ref<GameObject> _wearBoots;
  Ref<GameObject> _iconEquip;
  Ref<GameObject> _iconDrawing;
  Ref<GameObject> _nodeTitleDesigns;
  Ref<GameObject> _contentMaterials;
  Ref<GameObject> _nodeTitleMaterials;
  Ref<GameObject> _mergeRedPoint;
  /// Stands in the grid while nothing at all is listed.
  Ref<GameObject> _nodeEmpty;

  Action _init;
  Action _onQualitySortClick;
  Action _onLevelSortClick;
  Action _onTypeSortClick;

  TEMPLATE_FIELDS(EquipMainBase, ComponentBase, _textATK, _textHP, _btnQuality, _btnLevel, _btnType, _wearWeapon,
                  _wearNecklace, _wearGloves, _wearArmer, _wearBelt, _wearBoots, _iconEquip, _iconDrawing,
                  _nodeTitleDesigns, _contentMaterials, _nodeTitleMaterials, _mergeRedPoint, _nodeEmpty,
                  OnCompoundEquipClick, OnQualitySortClick, OnLevelSortClick, OnTypeSortClick)
};

}  // namespace velmarsk
