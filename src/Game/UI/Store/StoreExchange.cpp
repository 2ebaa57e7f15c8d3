/*
 * Runs one pack offer: the exchange id comes from the view, and the exchange manager says whether
 * the pack can be bought, supplies its contents and is handed Hide to call on a purchase. OnStart
 * either hides the offer or fills it, while the price is read again at each enabling.
 */
#include "Game/UI/Store/StoreExchange.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/UI/Item/ItemPropSimple.h"
#include "Game/UI/Store/StoreMain.h"

namespace velmarsk {

void StoreExchange::OnBase() {
  _exchangeId = _view->ExchangeId;
  _view->OnBuyButtonAction = {this, &StoreExchange::OnBuyButton};
}

void StoreExchange::OnStart() {
  if (IsHide()) {
    Hide();
    return;
  }
  RefreshRewardContent();
  RefreshPrice();
}

bool StoreExchange::IsHide() const {
  return !UserExchangeManager::Instance().CanBuyExchange(_exchangeId);
}

void StoreExchange::Hide() const {
  // Deactivated before the event goes out, so that a listener finds the node already inactive.
  _view->Object().SetActive(false);
  EventCenter::Instance().Emit<Ref<GameObject>>(EventId::NODE_ACTIVATION, _view->Object());
}

void StoreExchange::RefreshRewardContent() {
  const UserExchange* pack = UserExchangeManager::Instance().TryGetExchangeInfo(_exchangeId);
  ItemPropSimple::FillItemPropSimple(_view->RewardItems, pack->RewardId);
}

void StoreExchange::OnEnabled() {
  RefreshPrice();
}

void StoreExchange::RefreshPrice() const {
  if (const std::optional<std::string> price = StoreMain::PriceOfExchange(_exchangeId)) {
    _view->PriceText->SetText(*price);
  }
}

void StoreExchange::OnBuyButton() {
  UserExchangeManager::Instance().BuyExchange(_exchangeId, {this, &StoreExchange::Hide});
}

}  // namespace velmarsk
