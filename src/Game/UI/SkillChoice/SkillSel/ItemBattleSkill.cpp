/*
 * Each setter first records its value in skillData and then updates the matching widget, so the
 * record takes every value while the widget takes only those that are not empty.
 */
#include "Game/UI/SkillChoice/SkillSel/ItemBattleSkill.h"

#include "Engine/Base/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Widgets/UpdateImage.h"

namespace velmarsk {
namespace {

// Record and widget can differ: after the name "A" and then an empty name, skillData holds an
// empty string while the text still shows "A".
void ShowUnlessEmpty(const Ref<Text>& text, std::string_view shown) {
  if (!shown.empty()) {
    text->SetText(std::string(shown));
  }
}

}  // namespace

void ItemBattleSkill::SetSkillName(std::string_view name) {
  skillData.SetSkillName(name);
  ShowUnlessEmpty(skillNameText, name);
}

void ItemBattleSkill::SetSkillDescription(std::string_view description) {
  skillData.SetSkillDescription(description);
  ShowUnlessEmpty(skillDescriptionText, description);
}

void ItemBattleSkill::SetSkillType(std::string_view type) {
  skillData.SetSkillType(type);
  ShowUnlessEmpty(skillTypeText, type);
}

void ItemBattleSkill::SetSkillIconPath(std::string_view path) {
  skillData.SetSkillIconPath(path);
  if (!path.empty()) {
    UpdateImage::UpdateImageWithPath(skillIconImage, path);
  }
}

void ItemBattleSkill::OnPress() {
  Log::Info("点击了技能：{}", Object().Name());
}

}  // namespace velmarsk
