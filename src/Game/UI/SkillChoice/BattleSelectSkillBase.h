#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class ItemLockButtonBase;

/// The level-up window: three offered skill cards with their lock toggles, the role's weapons in their slots, the
/// free and the advertised redraw, the advertised take-all, and the ways on to the damage and attribute windows.
class BattleSelectSkillBase : public BaseUI {
 public:
  void Refresh() { OnRefreshClick(); }
  void OnADRefreshClick() { OnADRefreshClickAction(); }
  void OnAdAddAllClick() { OnAdAddAllClickAction(); }
  void OnAutoCraftClick() { OnAutoCraftClickAction(); }
  void OnStartClick() { OnStartClickAction(); }
  void OnDmgRankClick() { onDmgRankClick(); }
  void OnAttPopClick() { OnAttPopClickAction(); }

  /// Destroys every loose option under Content.
  void ClearSkillContent();
  void AddItemOption(const Ref<GameObject>& option);
  void ResetSkillLayout();
  /// Destroys what sits at the anchor of slot `pos`, counted from 1.
  void RemoveItemSkillChoice(int pos);
  /// Puts `cell` at the anchor of slot `pos`, counted from 1; a slot without an anchor leaves it where it is.
  void AddItemSkillChoice(int pos, const Ref<GameObject>& cell);
  static void ResetPosition(GameObject& object);

  /// The cards, each with an ItemBattleSkillBase.
  std::vector<Ref<GameObject>> OptionSkillObj;
  /// The lock toggle of the card at the same index.
  std::vector<Ref<ItemLockButtonBase>> LockButtons;
  /// One anchor a weapon slot; slot n uses entry n - 1.
  std::vector<Ref<GameObject>> WeaponPos;
  Ref<GameObject> ADButton;
  Ref<GameObject> ADButtonGetAll;
  /// Stands in for ADButtonGetAll once the take-all offer is spent.
  Ref<GameObject> ADButtonGetAllGray;
  Ref<GameObject> Content;
  /// The bubble about one owned weapon.
  Ref<GameObject> CommonSkillDetail;

  Action OnRefreshClick;
  Action OnADRefreshClickAction;
  Action OnAdAddAllClickAction;
  Action OnAutoCraftClickAction;
  Action OnStartClickAction;
  Action onDmgRankClick;
  Action OnAttPopClickAction;

  TEMPLATE_FIELDS(BattleSelectSkillBase, BaseUI, OptionSkillObj, LockButtons, WeaponPos, ADButton, ADButtonGetAll,
                  ADButtonGetAllGray, Content, CommonSkillDetail, Refresh, OnADRefreshClick, OnAdAddAllClick,
                  OnAutoCraftClick, OnStartClick, OnDmgRankClick, OnAttPopClick)
};

}  // namespace velmarsk
