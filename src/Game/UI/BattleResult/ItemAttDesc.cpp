/*
 * Builds the list of the role's attributes, one row for each code in a tuning text. FillAttContent
 * reads each number through ValueOf and hands it to Init, which takes icon and name from the
 * attribute table and the text from FormatValue. A fight with a main role must exist, or the fill
 * throws.
 */
#include "Game/UI/BattleResult/ItemAttDesc.h"

#include <cmath>

#include "Core/Load/LoadManager.h"
#include "Core/Text/TextPlus.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

using Code = FightConst::AttributeCode;

constexpr int kShownCodes = 538;
constexpr int kPlain = 1;
constexpr float kPerTenThousand = 10000;
constexpr std::string_view kIconPath = "Image/Buff/";

/// These are kept as the change to a whole, and shown as the whole.
bool IsBonus(int code) {
  switch (static_cast<Code>(code)) {
    case Code::MovementSpeedPercentage:
    case Code::DamageIncreasePercentage:
    case Code::ItemRecoveryPercentage:
    case Code::MagnetismPercentage:
      return true;
    default:
      return false;
  }
}

float ValueOf(const RoleAttr& attr, int code) {
  const float value = attr.GetCharacterByAttribute(static_cast<Code>(code));
  // A negative result is not shown as it is: the modifier stored for the code is used instead, or
  // 0 if there is none.
  if (value >= 0) {
    return value;
  }
  const SkillAttributeData* modifier = attr.AttributeDataMap.Find(static_cast<Code>(code));
  return modifier ? modifier->GetCalculateValue() : 0;
}

/// A share as a whole percent, its thousands grouped as both of the game's languages write them: 1,234%.
std::string PercentText(float share) {
  const long long percent = std::llround(static_cast<double>(share) * 100);
  // The sign is taken off first, so grouping sees digits only and -123 does not become -,123.
  // Negating as unsigned is defined even for the smallest value.
  std::string digits = std::to_string(percent < 0 ? -static_cast<unsigned long long>(percent)
                                                  : static_cast<unsigned long long>(percent));
  // Works from the right, so earlier inserts do not shift later positions: 1234567 becomes
  // 1234,567, then 1,234,567. The index is signed because two digits start it at -1, which ends
  // the loop at once.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<size_t>(at), ",");
  }
  return fmt::format("{}{}%", percent < 0 ? "-" : "", digits);
}

}  // namespace

void ItemAttDesc::FillAttContent(Ref<GameObject> parent) {
  // Emptied before the role is checked, so a throw leaves the parent without rows.
  UITools::DestroyAllChildren(parent);
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  const std::shared_ptr<RoleAttr> attr = role ? role->GetRoleAttr() : nullptr;
  if (!attr) {
    throw Error("the attribute rows need the battle's role");
  }
  const AssetPtr<Template> row = LoadManager::Instance().Load<Template>(kTemplate, kCached);
  for (const int code : GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(kShownCodes))) {
    const Ref<ItemAttDesc> desc = UITools::CreateComponentLogic<ItemAttDesc>(row);
    desc->Init(code, ValueOf(*attr, code));
    desc->SetParent(parent);
  }
}

std::string ItemAttDesc::FormatValue(int code, float value) {
  if (IsBonus(code)) {
    // A stored 0.25 becomes 1.25 and reads 125%; -0.1 reads 90%.
    value += 1;
  }
  const bool isCritical = static_cast<Code>(code) == Code::CriticalRate;
  if (isCritical) {
    // Kept in parts of ten thousand: 1500 becomes 0.15 and reads 15%.
    value /= kPerTenThousand;
  }
  // The critical rate is a percentage whatever its ValueType says.
  if (!isCritical && Tables().TbBattleAttribute[code].ValueType == kPlain) {
    return fmt::format("{}", value);
  }
  return PercentText(value);
}

void ItemAttDesc::Init(int code, float value) {
  const cfg::BattleAttribute& row = Tables().TbBattleAttribute[code];
  UITools::SetIconSprite(_view->ImgAtt, fmt::format("{}{}", kIconPath, row.AttIcon));
  _view->TxtAttName->SetText(row.AttDesc);
  _view->TxtAttValue->SetText(FormatValue(code, value));
}

void ItemAttDesc::SetParent(Ref<GameObject> parent) {
  _view->Object().SetParent(parent);
}

}  // namespace velmarsk
