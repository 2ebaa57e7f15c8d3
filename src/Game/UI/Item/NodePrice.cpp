/*
 * Shows the icon and amount of a cost. The view stores id and count and then calls Init here,
 * which reads them back from the view.
 */
#include "Game/UI/Item/NodePrice.h"

#include "Core/Text/TextPlus.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

std::string NodePrice::PriceText(std::string_view price, bool isAffordable) {
  return isAffordable ? std::string(price) : fmt::format("<color=#FF6464>{}</color>", price);
}

void NodePrice::OnBase() {
  _view->_init = {this, &NodePrice::Init};
}

void NodePrice::OnAwake() {
  if (_view->_id != 0) {  // It was given its cost while hidden, before it had a logic.
    Init(NodePriceBase::kCost);
  }
}

void NodePrice::Init(int type) {
  if (type != NodePriceBase::kCost) {
    return;
  }
  constexpr int kFirstItemId = 100;
  const int id = _view->_id;
  UITools::SetIconSprite(_view->Icon, id < kFirstItemId ? Tables().TbRes[id].Icon : Tables().TbItem[id].Icon);
  // Owning just the price is enough: 50 of 50 stays plain, 49 turns red. The stock is read only
  // here, so a later change shows at the next Init.
  const bool isAffordable = UserManager::Instance().GetResOrItemAmount(id) >= _view->_count;
  _view->TextPrice->SetText(PriceText(std::to_string(_view->_count), isAffordable));
}

}  // namespace velmarsk
