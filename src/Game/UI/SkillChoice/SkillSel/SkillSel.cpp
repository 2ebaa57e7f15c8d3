/*
 * Fills three cards with fixed sample values on start, and lets a caller refill one by number
 * through the same four card setters. Values set before the start are overwritten by the samples.
 */
#include "Game/UI/SkillChoice/SkillSel/SkillSel.h"

#include "Game/UI/SkillChoice/SkillSel/ItemBattleSkill.h"

namespace velmarsk {
namespace {

constexpr std::string_view kSampleIcon = "Image/Item/ItemIcon_Gear_Sword";

}  // namespace

void SkillSel::OnStart() {
  BaseUI::OnStart();
  SetSkillItemData(2, "技能2", "释放大范围攻击敌人2", "终结技2", kSampleIcon);
  SetSkillItemData(3, "技能3", "释放大范围攻击敌人3", "终结技3", kSampleIcon);
  // Card 1 is filled directly, with the same four calls that SetSkillItemData makes.
  skillItem1->SetSkillName("sdasdasdas");
  skillItem1->SetSkillDescription("12312414");
  skillItem1->SetSkillType("int");
  skillItem1->SetSkillIconPath(kSampleIcon);
}

void SkillSel::SetSkillItemData(int item, std::string_view name, std::string_view description, std::string_view type,
                                std::string_view iconPath) {
  Ref<ItemBattleSkill> card;
  switch (item) {
    case 1:
      card = skillItem1;
      break;
    case 2:
      card = skillItem2;
      break;
    case 3:
      card = skillItem3;
      break;
    // Leaves before the calls below, which would otherwise go through an unset card.
    default:
      return;
  }
  card->SetSkillName(name);
  card->SetSkillDescription(description);
  card->SetSkillType(type);
  card->SetSkillIconPath(iconPath);
}

}  // namespace velmarsk
