/*
 * Places the bubble at a weapon, shows its price and answers its buttons. Init gives it the slot,
 * which OnCraft uses to find the weapon in the role's map at the moment of the tap. A merge hides
 * the bubble itself, while a sale is only announced and leaves the hiding to MackSold.
 */
#include "Game/UI/SkillChoice/CommonSkillDetail.h"

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {
namespace {

/// Half the width in which the bubble must stay.
constexpr float kHalfRoom = 540;
/// How far above its target the bubble sits.
constexpr float kRaise = 50;

}  // namespace

void CommonSkillDetail::OnBase() {
  _view->OnCraft = {this, &CommonSkillDetail::OnCraft};
  _view->OnDelClick = {this, &CommonSkillDetail::OnDel};
  _view->OnClickEmpty = {this, &CommonSkillDetail::Hide};
}

void CommonSkillDetail::OnEnabled() {
  _view->SetOnUpdateAction({this, [] {}});
}

void CommonSkillDetail::Init(int price, int pos) {
  if (const Ref<Text> text = _view->DelPrice->TextBase()) {
    text->SetText(fmt::to_string(price));
  }
  Pos = pos;
}

void CommonSkillDetail::SetShowPos(const GameObject& target) {
  GameObject& bg = *_view->Bg;
  bg.SetPosition(target.Position() + Vec3(0, kRaise, 0));
  _view->Arrow->SetPosition(target.Position());
  RectTransform& rect = bg.GetRect();
  const float halfWidth = rect.Size().x / 2;
  Vec2 anchored = rect.AnchoredPosition();
  // Both edges are measured from the position before any shift. With a half-width of 200 and x at
  // 400 the right edge lies at 600, which is 60 too far, so x becomes 340.
  const float x = anchored.x;
  if (x - halfWidth < -kHalfRoom) {
    anchored.x += -kHalfRoom - (x - halfWidth);
  }
  if (x + halfWidth > kHalfRoom) {
    anchored.x -= x + halfWidth - kHalfRoom;
  }
  rect.SetAnchoredPosition(anchored);
}

void CommonSkillDetail::MackSold() {
  Hide();
}

void CommonSkillDetail::OnCraft() {
  if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole()) {
    // The slot may have been emptied since the bubble opened, so each step to the weapon's id is
    // checked.
    if (const auto* weapon = role->GetWeaponMap().Find(Pos); weapon && *weapon && (*weapon)->GetWeaponAttr()) {
      role->MergeWeapon((*weapon)->GetWeaponAttr()->WeaponId, Pos);
    }
  }
  Hide();
}

void CommonSkillDetail::OnDel() {
  EventCenter::Instance().Emit<CommonSkillDetail*>(EventId::BattleSaleWeapon, this);
}

void CommonSkillDetail::Hide() {
  _view->Object().SetActive(false);
}

}  // namespace velmarsk
