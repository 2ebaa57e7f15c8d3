/*
 * Fills the talent list when the tab is opened and places the tips panel for a tapped node. A tap
 * arrives as SHOW_TALENT_TIPS; the panel is moved to the node and measured there, and is shown at
 * once if it fits. Otherwise it is hidden, the list scrolls, and the panel is placed again on
 * arrival. TALENT_UNLOCK closes it. The tips events are heard only between OnEnabled and
 * OnDisabled.
 */
#include "Game/UI/Talent/TalentMain.h"

#include <glm/gtx/norm.hpp>

#include "Core/Event/EventCenter.h"
#include "Core/Util/Arguments.h"
#include "Data/Rows/Player.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Talent/ItemTalentBase.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/UI/Talent/TalentScrollView.h"
#include "Game/UI/Talent/TalentTipsBase.h"
#include "Game/UI/Talent/TalentTipsData.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

/// The talent of the row's node; null when the table or the row has none.
const cfg::PlayerTalent* TalentOf(const ItemTalentBase& row, int kind) {
  const cfg::PlayerTalent* main = Tables().TbPlayerTalent.GetOrDefault(row.Id);
  // Any kind other than kRight is taken as the main talent.
  if (!main || kind != ItemTalentBase::kRight) {
    return main;
  }
  const auto& extras = TalentController::Instance().ExtraTalent;
  const auto extra = extras.find(main->Row);
  return extra == extras.end() ? nullptr : extra->second;
}

/// Whether it is the next of its kind and the player has its level; the price is the panel's business.
bool IsOpenToUnlock(const cfg::PlayerTalent& talent) {
  const TalentController& talents = TalentController::Instance();
  const bool isNext = (talent.Type == TalentController::kMain && talent.Row == talents.CurType1Row) ||
                      (talent.Type == TalentController::kExtra && talent.Row == talents.CurType2Row);
  return isNext && UserManager::Instance().Level >= talent.Unlocklevel;
}

// The nodes have no field of their own, so the node is reached as the parent of its red point.
// Null when that reference is unset.
Ref<GameObject> AnchorOf(const ItemTalentBase& row, int kind) {
  const Ref<GameObject> dot = kind == ItemTalentBase::kRight ? row._rightRedNodeUp : row._leftRedNodeUp;
  return dot ? dot->Parent() : nullptr;
}

}  // namespace

void TalentMain::OnBase() {
  _view->_init = {this, &TalentMain::Init};
}

void TalentMain::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<TalentTipsData>(EventId::SHOW_TALENT_TIPS, {this, &TalentMain::OnShowTips});
  events.On<Arguments>(EventId::TALENT_UNLOCK, {this, &TalentMain::OnTalentUnlock});
}

void TalentMain::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<TalentTipsData>(EventId::SHOW_TALENT_TIPS, {this, &TalentMain::OnShowTips});
  events.Off<Arguments>(EventId::TALENT_UNLOCK, {this, &TalentMain::OnTalentUnlock});
}

void TalentMain::Init() {
  _view->_talentScroll->InitTalentScroll();
}

void TalentMain::OnShowTips(const TalentTipsData& data) {
  if (!data.ItemTalent) {
    return;
  }
  const ItemTalentBase& row = *data.ItemTalent;
  const cfg::PlayerTalent* talent = TalentOf(row, data.Type);
  // PlaceTips is more than a test: it moves the panel to the node, and the measurement below
  // depends on that position.
  if (!talent || !PlaceTips(row, data.Type)) {
    return;
  }
  const int talentId = talent->Id;
  const bool showUnlock = IsOpenToUnlock(*talent);
  _offset = Vec3(GameTool::SetUIInScreen(_view->_talentTips->Object(), false), 0);
  // The length is squared, so a shift shorter than 0.00001 counts as none.
  if (glm::length2(_offset) < 1e-10f) {
    ShowTips(talentId, showUnlock);
    return;
  }

  // The row object may show another item once the list has moved, so the node is looked up again on arrival.
  TalentScrollView& list = *_view->_talentScroll;
  // An index of -1 means that the list has no item for the row; the scroll then goes to the start
  // and the tapped row itself serves as the anchor.
  const int index = list.IndexOf(row.Id);
  const int kind = data.Type;
  const Ref<ItemTalentBase> tapped = data.ItemTalent;
  _view->_talentTips->SetActive(false);
  // This runs after the event is over, so it holds copies and no reference to data or row. If the
  // item is not in view by then, or its row lacks the node, the panel stays hidden.
  const auto arrive = [this, index, kind, tapped, talentId, showUnlock] {
    const Ref<ItemTalentBase> shown = index < 0 ? tapped : _view->_talentScroll->ShownItem(index);
    if (shown && PlaceTips(*shown, kind)) {
      ShowTips(talentId, showUnlock);
    }
  };
  // The item before the tapped one is put at the start, which leaves a row of space: item 7
  // scrolls to 6, and item 0 stays at 0.
  list.ScrollTo(std::max(index - 1, 0), RecyclingList::kAtStart, kScrollSeconds, {this, arrive});
}

// The button's state was settled when the panel opened and no longer holds once a talent is
// unlocked.
void TalentMain::OnTalentUnlock(const Arguments& /*unlock*/) {
  _view->_talentTips->SetActive(false);
}

bool TalentMain::PlaceTips(const ItemTalentBase& row, int kind) const {
  const Ref<GameObject> anchor = AnchorOf(row, kind);
  if (!anchor) {
    return false;
  }
  _view->_talentTips->SetPosition(anchor->Position());
  return true;
}

void TalentMain::ShowTips(int talentId, bool showUnlock) const {
  TalentTipsBase& tips = *_view->_talentTips;
  tips.SetActive(true);
  tips.Init(talentId, showUnlock);
  // PlaceTips left the panel at the node's height. It must be read before SetUIInScreen shifts the
  // panel, or the tail would aim at the shifted place.
  const float nodeY = tips.Position().y;
  GameTool::SetUIInScreen(tips.Object(), true);
  tips.AimTail(nodeY);
}

}  // namespace velmarsk
