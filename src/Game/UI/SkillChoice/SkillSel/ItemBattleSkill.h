#pragma once

#include <string_view>

#include "Game/Common/BaseUI.h"
#include "Game/UI/SkillChoice/SkillData.h"

namespace velmarsk {

class Image;
class Text;

/// A plain skill card: a name, a description, a type and an icon, each given as it is shown. It keeps the four in its
/// SkillData; an empty text leaves the widget as it was.
class ItemBattleSkill : public BaseUI {
 public:
  void SetSkillName(std::string_view name);
  void SetSkillDescription(std::string_view description);
  void SetSkillType(std::string_view type);
  void SetSkillIconPath(std::string_view path);
  /// Logs which card was pressed.
  void OnPress();

  Ref<Text> skillNameText;
  Ref<Text> skillDescriptionText;
  Ref<Text> skillTypeText;
  Ref<Image> skillIconImage;
  Ref<GameObject> skillSelOBJ;
  /// Made with the card, so that the panel around it may fill it before the card starts.
  SkillData skillData;

  TEMPLATE_FIELDS(ItemBattleSkill, BaseUI, skillNameText, skillDescriptionText, skillTypeText, skillIconImage,
                  skillSelOBJ, OnPress)
};

}  // namespace velmarsk
