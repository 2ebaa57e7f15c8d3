/*
 * Fills the tips panel for one talent and handles its unlock button. Init stores the talent's kind
 * and cost, and OnUnlockClick relies on them, so it has to run before the button is used. The
 * unlocking itself is left to TalentController, while an update action set in OnEnabled closes the
 * panel on a press outside its body.
 */
#include "Game/UI/Talent/TalentTips.h"

#include "Core/Text/TextPlus.h"
#include "Data/Rows/Player.h"
#include "Engine/Input/Input.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/NodePriceBase.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kGold = 1;

}  // namespace

void TalentTips::OnBase() {
  _view->_init = {this, &TalentTips::Init};
  _view->_onUnclockClick = {this, &TalentTips::OnUnlockClick};
}

void TalentTips::OnEnabled() {
  _view->SetOnUpdateAction({this, &TalentTips::HideOnTouchOutside});
}

void TalentTips::Init(int talentId) {
  const cfg::PlayerTalent& talent = Tables().TbPlayerTalent[talentId];
  _type = talent.Type;
  _view->_textTalentTitle->SetText(talent.Name);
  const int gain = GameTool::ParseInt(talent.Para);
  _view->_textTalentDesc->SetText(talent.Desc, UITools::GetBuffNum(talent.Buff, gain, BuffTable::EffectBuff));
  _view->_textTalentTips->SetText(talent.Desc2);

  const std::vector<int> cost = GameTool::ConvertStringTo1DArray1(talent.Cost);
  const cfg::TbPlayerTalent& table = Tables().TbPlayerTalent;
  // Entry 0 of the cost is the id of what is paid, entry 1 the amount.
  _costId = table.EntryOf(talent, cost, 0);
  _costNum = table.EntryOf(talent, cost, 1);
  _view->_nodePrice->Init(NodePriceBase::kCost, _costId, _costNum);
}

// UnlockTalent tests neither level nor price. The price is tested here, and the level was tested
// when the button was shown. It takes the kind, not a talent id, and unlocks that kind's current
// row. Gold equal to the price is enough: 300 pays for 300, 299 brings the warning.
void TalentTips::OnUnlockClick() const {
  if (_costId != kGold) {
    UITools::ShowWarningTip(KeyId::error_tips_not_open);
  } else if (UserManager::Instance().GoldCoins() >= _costNum) {
    TalentController::Instance().UnlockTalent(_type);
  } else {
    UITools::ShowWarningTip(KeyId::error_tips_ins_gold);
  }
}

void TalentTips::HideOnTouchOutside() const {
  if (Input::WasPointerPressed() && !GameTool::IsPointerOverTargetUIObject(_view->_target)) {
    _view->SetActive(false);
  }
}

}  // namespace velmarsk
