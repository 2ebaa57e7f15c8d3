/*
 * Runs the window in which packs are divided among choices. OnShow puts the owned number into the
 * shared remainder, and the selection events make the window redraw the used number, which is the
 * owned number less that remainder. Claim sends this number with the division among the choices
 * and closes without waiting; the reply opens the reward window by itself.
 */
#include "Game/UI/Item/CommonPackUse.h"

#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameTool.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/UI/Item/ItemPackUseBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/User/UserItemManager.h"

namespace velmarsk {
namespace {

struct PackRemainder : Singleton<PackRemainder> {
  int value = 0;
};

// A free function, because the window is already closing when the reply comes, so nothing here may
// depend on it.
void OnUseReply(const ISocketPack& pack) {
  const Json body = pack.Data();
  if (const Json& reward = JsonTool::Member(body, "rewardResult"); !reward.is_null()) {
    CommonRewardPopBase::ShowView(reward);
  }
}

}  // namespace

int& CommonPackUse::CurRemainder() {
  return PackRemainder::Instance().value;
}

void CommonPackUse::OnBase() {
  _view->_onClaimClick = {this, &CommonPackUse::Claim};
}

void CommonPackUse::OnEnabled() {
  EventCenter::Instance().On(EventId::SELECT_ADD, {this, &CommonPackUse::RefreshUseText});
  EventCenter::Instance().On(EventId::SELECT_REDUCE, {this, &CommonPackUse::RefreshUseText});
}

void CommonPackUse::OnDisabled() {
  EventCenter::Instance().Off(EventId::SELECT_ADD, {this, &CommonPackUse::RefreshUseText});
  EventCenter::Instance().Off(EventId::SELECT_REDUCE, {this, &CommonPackUse::RefreshUseText});
}

void CommonPackUse::OnShow() {
  // Without exactly two parameters the window is left as it was.
  if (_view->Para.Count() != 2) {
    return;
  }
  _id = _view->Para.Get<int>(0);
  const bool isOpenInBag = _view->Para.Get<bool>(1);
  _maxNum = UserItemManager::Instance().GetItemNum(_id);
  // Must come before RefreshUseText: with all packs left over, the used number starts at 0 and the
  // claim button is hidden.
  CurRemainder() = _maxNum;

  const cfg::Item& pack = Tables().TbItem[_id];
  _view->_itemNum->SetActive(isOpenInBag);
  _view->_textName->SetText(pack.Name);
  _view->_textDesc->SetText(pack.Desc);
  _view->_itemUse->OnUpdateView(_id, 0);
  RefreshUseText();
  // Para1 of a pack holds the id of the reward row that lists its choices.
  ShowChoices(GameTool::ParseInt(pack.Para1), isOpenInBag);
}

void CommonPackUse::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::CommonPackUse);
}

void CommonPackUse::ShowChoices(int rewardId, bool isOpenInBag) {
  UITools::DestroyAllChildren(_view->_content);
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(Tables().TbReward[rewardId].Content)) {
    const Ref<ItemPackUseBase> choice = Instantiate(_view->_itemPackUse, _view->_content);
    // The copies are made from a hidden original, so each has to be switched on.
    choice->SetActive(true);
    choice->Init(entry.front(), isOpenInBag);
  }
}

void CommonPackUse::RefreshUseText() {
  // With 10 packs owned and 7 left over, 3 are used.
  const int used = _maxNum - CurRemainder();
  _view->_btnClaim->SetActive(used != 0);
  _view->_textUse->SetText(KeyId::item_packuse_1, used, _maxNum);
}

std::string CommonPackUse::Choices() const {
  std::string choices;
  for (int i = 0; i < _view->_content->ChildCount(); ++i) {
    if (const int packs = _view->_content->Child(i)->GetComponent<ItemPackUseBase>()->CurSelectNum(); packs != 0) {
      // The position is the child's index from 0, and skipped choices still count: 2, 0 and 3
      // packs give "0|2,2|3". The order of the children must therefore stay that of the reward
      // row.
      choices += fmt::format("{}{}|{}", choices.empty() ? "" : ",", i, packs);
    }
  }
  return choices;
}

void CommonPackUse::Claim() {
  NetManager::Instance().Send(
      RequestId::ITEM_USE, {{"itemId", _id}, {"amount", _maxNum - CurRemainder()}, {"param", Choices()}}, OnUseReply);
  Close();
}

}  // namespace velmarsk
