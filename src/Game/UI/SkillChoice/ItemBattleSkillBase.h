#pragma once

#include <string_view>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;
class TextPlus;

/// One offered skill card of the level-up window: quality background, icon, name, description and the lock overlay.
class ItemBattleSkillBase : public ComponentBase {
 public:
  void OnTap() { OnTapAction(); }

  /// Nothing for a skill without an icon. `quality` is of group 5 of TbCommonQuality.
  void Init(std::string_view nameKey, std::string_view icon, bool isNew, bool pro, int quality);

  Ref<Image> _icon;
  Ref<TextPlus> _nameText;
  Ref<GameObject> Lock;
  Ref<GameObject> _newTipIcon;
  Ref<GameObject> _proIcon;
  Ref<TextPlus> textPrice;
  /// Hidden once the offer is taken; the card's own object stays, so that its position in the row stays.
  Ref<GameObject> CardRoot;
  Ref<Image> bg;
  Ref<TextPlus> skillDesc;
  Ref<TextPlus> weaponDesc;
  Ref<GameObject> weaponAttrGroup;
  Ref<Text> weaponAttr;
  Action OnTapAction;

 protected:
  void OnAwake() override;

  TEMPLATE_FIELDS(ItemBattleSkillBase, ComponentBase, _icon, _nameText, Lock, _newTipIcon, _proIcon, textPrice,
                  CardRoot, bg, skillDesc, weaponDesc, weaponAttrGroup, weaponAttr, OnTap)
};

}  // namespace velmarsk
