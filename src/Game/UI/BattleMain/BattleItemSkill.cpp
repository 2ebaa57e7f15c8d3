/*
 * Builds the cells for the main role's item skills and shows a skill's name and description in the
 * shared bubble on a tap. FillItemSkillContent counts the skills by id, makes a cell for each id
 * and hands it to the caller's action. Init keeps the id that OnClick looks up later.
 */
#include "Game/UI/BattleMain/BattleItemSkill.h"

#include <string>

#include "Core/Load/LoadManager.h"
#include "Core/Text/TextPlus.h"
#include "Data/Rows/BattleSkills.h"
#include "Data/Rows/Common.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonItemBubble.h"
#include "Game/UI/Item/CommonItemBubbleBase.h"

namespace velmarsk {
namespace {

constexpr std::string_view kItemSkill = "ItemSkill";
constexpr std::string_view kWeaponSkill = "WeaponSkill";

}  // namespace

void BattleItemSkill::OnBase() {
  _view->OnClickAction = {this, &BattleItemSkill::OnClick};
}

void BattleItemSkill::Init(int itemSkillId, int count) {
  SkillId = itemSkillId;
  const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[itemSkillId];
  // A weapon skill leaves the cell's pictures and number untouched, but SkillId is already set, so
  // a tap still describes it.
  if (row.SkillType == kWeaponSkill) {
    return;
  }
  const cfg::CommonQuality& look = Tables().TbCommonQuality.Require(QualityGroup::BattleSkill, row.SkillQual);
  UITools::SetIconSprite(_view->Bg, "Image/Common/" + look.ImgFrame);
  UITools::SetIconSprite(_view->Icon, "Image/BattleSkill/" + row.Icon);
  // A single skill shows no number; three show x3.
  _view->TextNum->SetText(count < 2 ? std::string() : "x" + std::to_string(count));
}

void BattleItemSkill::OnClick() {
  const Ref<CommonItemBubbleBase> bubble = CommonItemBubbleBase::Shared().PropBase;
  const Ref<CommonItemBubble> logic = bubble ? bubble->UILogic<CommonItemBubble>() : nullptr;
  // Without a bubble to show, the tap does nothing.
  if (!logic) {
    return;
  }
  const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[SkillId];
  logic->SetActive(true);
  logic->Init(&_view->Object(), row.Name, row.Desc);
  logic->SetShowPos(&_view->Object());
}

void BattleItemSkill::FillItemSkillContent(Ref<GameObject> content, const ActionOf<Ref<GameObject>>& place) {
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  // Returns before the clearing below, so without a main role the old cells stay.
  if (!role) {
    return;
  }
  // Repeated skills share a cell: ids 7, 9, 7 give 7 twice and 9 once.
  OrderedMap<int, int> counts;
  for (const cfg::BattleSkillNew* skill : role->GetSkills()) {
    if (skill->SkillType == kItemSkill) {
      ++counts[skill->Id];
    }
  }
  UITools::DestroyAllChildren(content);
  const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(kTemplate, kCached);
  for (const auto& [id, count] : counts) {
    // Created without a parent: putting the cell under the content is left to the place action,
    // which receives it already filled.
    const Ref<GameObject> cell = Instantiate(source);
    const Ref<BattleItemSkill> logic = UITools::GetComponentLogic<BattleItemSkill>(cell);
    if (!logic) {
      // Only a broken template gets here; the rest would be broken alike.
      cell->Destroy();
      return;
    }
    logic->Init(id, count);
    place(cell);
  }
}

}  // namespace velmarsk
