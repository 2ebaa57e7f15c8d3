/*
 * Fills a row from one of three kinds of input. Each of them ends by hiding the doubled mark, so a
 * caller that wants it must call SetNodeDoubleActive afterwards.
 */
#include "Game/UI/Battle/RewardItem.h"

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Image.h"

namespace velmarsk {

void RewardItem::Init(const AssetPtr<Sprite>& sprite, int count) const {
  // The amount travels as the title's argument and not in Count: 50 reaches Title as the text
  // "50".
  Init({.Icon = sprite, .Name = "SlotMachine_desc_1", .NameParam = std::to_string(count), .Desc = ""});
}

void RewardItem::Init(const AssetPtr<Sprite>& sprite, std::string_view itemName, std::string_view desc,
                      std::string_view count) const {
  Icon->sprite = sprite;
  Title->SetText(itemName);
  Desc->SetText(desc, count);
  SetNodeDoubleActive(false);
}

void RewardItem::Init(const ItemInfo& info) const {
  Icon->sprite = info.Icon;
  Title->SetText(info.Name, info.NameParam);
  Desc->SetText(info.Desc, info.Count);
  SetNodeDoubleActive(false);
}

}  // namespace velmarsk
