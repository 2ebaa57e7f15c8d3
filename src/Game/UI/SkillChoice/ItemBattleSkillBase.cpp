/*
 * Blanks an offered card when it wakes, then paints its background, icon, name and two badges from
 * the values handed to Init. The background comes from the quality row, the rest from the
 * arguments.
 */
#include "Game/UI/SkillChoice/ItemBattleSkillBase.h"

#include <fmt/format.h>

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

/// The quality group of battle skill cards.
constexpr std::string_view kSkillQualityGroup = "5";

}  // namespace

void ItemBattleSkillBase::Init(std::string_view nameKey, std::string_view icon, bool isNew, bool pro, int quality) {
  // Returns before any widget is touched, so the card keeps what it showed before.
  if (icon.empty()) {
    return;
  }
  const cfg::CommonQuality& look = Tables().TbCommonQuality.Require(kSkillQualityGroup, quality);
  UITools::SetIconSprite(bg, fmt::format("{}{}", ResPath::CommonIconPath, look.ImgAdd));
  UITools::SetIconSprite(_icon, fmt::format("{}{}", ResPath::BattleIconPath, icon));
  _nameText->SetText(nameKey);
  _newTipIcon->SetActive(isNew);
  _proIcon->SetActive(pro);
}

// Has to run before Init, because it wipes the icon, name and badges that Init sets.
void ItemBattleSkillBase::OnAwake() {
  ComponentBase::OnAwake();
  _icon->sprite = nullptr;
  _nameText->SetText("");
  _newTipIcon->SetActive(false);
  _proIcon->SetActive(false);
  weaponAttr->Object().SetActive(false);
}

}  // namespace velmarsk
