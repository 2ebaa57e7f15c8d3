/*
 * Shows one skill card and reports taps on it. Init looks the skill up in the table, works out the
 * figure for its description and then sets price, lock and sold state; the owner changes the last
 * two later through UpdateLockState and MackSold. A tap sends the card itself as an event, and the
 * listener decides whether the skill is taken.
 */
#include "Game/UI/SkillChoice/ItemBattleSkill.h"

#include <charconv>

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Parse.h"
#include "Engine/Base/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Table/TableManager.h"

namespace velmarsk::UI::Battle {
namespace {

/// An attribute of this value type is a share in ten-thousandths, and shows as a percentage.
constexpr int kPercentValueType = 10000;

double ParseDecimal(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // The whole text must be used up: from_chars alone would accept "12x" as 12.
  if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
    throw Error("\"{}\" is not a number", text);
  }
  return value;
}

}  // namespace

void ItemBattleSkill::OnBase() {
  _view->OnTapAction = {this, &ItemBattleSkill::OnTap};
}

void ItemBattleSkill::OnEnabled() {
  EventCenter::Instance().On<int>(EventId::SkillCurrencyChanged, {this, &ItemBattleSkill::UpdatePriceColor});
}

void ItemBattleSkill::OnDisabled() {
  EventCenter::Instance().Off<int>(EventId::SkillCurrencyChanged, {this, &ItemBattleSkill::UpdatePriceColor});
}

void ItemBattleSkill::Init(int skillId, bool isNew, bool pro, int price, int currency, bool isLock, bool isSold) {
  SkillId = skillId;
  const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[skillId];
  _view->Init(row.Name, row.Icon, isNew, pro, row.SkillQual);
  _view->skillDesc->SetText(row.Desc, DescArgument(row));
  _view->weaponAttrGroup->SetActive(false);
  _view->weaponDesc->Object().SetActive(false);
  Price = price;
  if (const Ref<Text> priceText = _view->textPrice->TextBase()) {
    priceText->SetText(fmt::to_string(price));
  }
  // Needs Price, which is set above, because the colour depends on whether the currency reaches
  // it.
  UpdatePriceColor(currency);
  UpdateLockState(isLock);
  MackSold(isSold);
}

std::string ItemBattleSkill::DescArgument(const cfg::BattleSkillNew& row) {
  // A skill without attributes is a normal case and gets no log entry, unlike a cell that cannot
  // be read.
  if (row.Attributes.empty()) {
    return "";
  }
  // A bad cell costs this card its figure, not the player the whole level-up.
  try {
    return FirstAttributeValue(row);
  } catch (const Error& error) {
    Log::Error("TbBattleSkillNew {}: the description shows no value: {}", row.Id, error.what());
    return "";
  }
}

// Cells read as "id|value" pairs parted by commas. For "7|1500,8|20" only "7|1500" counts: if
// attribute 7 has value type 10000 the result is "15%", and with value type 100 it is "15".
std::string ItemBattleSkill::FirstAttributeValue(const cfg::BattleSkillNew& row) {
  // Only the first attribute is described; the others ride along.
  const std::string_view first = Split(row.Attributes, ',').front();
  const std::vector<std::string_view> parts = Split(first, '|');
  if (parts.size() < 2) {
    throw Error("Attributes \"{}\" has no value", row.Attributes);
  }
  int attributeId = 0;
  ParseValue(Trim(parts[0]), attributeId);
  const int valueType = Tables().TbBattleAttribute[attributeId].ValueType;
  const double value = ParseDecimal(parts[1]);
  if (valueType == kPercentValueType) {
    return fmt::format("{}%", value / 100);  // value / 10000 * 100, without the rounding of the long way.
  }
  // Value type 0 means no scaling, and testing it here also avoids a division by zero.
  return fmt::format("{}", valueType == 0 ? value : value / valueType);
}

void ItemBattleSkill::UpdatePriceColor(int currency) {
  _view->textPrice->SetColor(currency < Price ? "#FF0000" : "#FFFFFF");
}

void ItemBattleSkill::UpdateLockState(bool isLock) {
  _view->Lock->SetActive(isLock);
}

void ItemBattleSkill::MackSold(bool isSold) {
  IsSold = isSold;
  // Only the card's root is hidden, so the object keeps its place and its IsSold can still be
  // read.
  _view->CardRoot->SetActive(!isSold);
}

Vec3 ItemBattleSkill::IconPosition() const {
  return _view->_icon->Object().Position();
}

void ItemBattleSkill::Destroy() {
  _view->Object().Destroy();
}

void ItemBattleSkill::OnTap() {
  // A sold card stays silent, so one offer cannot be picked twice by tapping.
  if (!IsSold) {
    EventCenter::Instance().Emit<ItemBattleSkill*>(EventId::SelectSkill, this);
  }
}

}  // namespace velmarsk::UI::Battle
