/*
 * Shows one gem pack in the store and hands its purchase to the exchange manager. OnBase copies
 * the exchange id that the later lookups use, so it has to run before the other methods.
 * RefreshMultiple runs on start and again as the callback of a purchase, because the bonus depends
 * on how often the pack was bought.
 */
#include "Game/UI/Store/ItemGemShop.h"

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Store/StoreMain.h"

namespace velmarsk {
namespace {

constexpr std::string_view kPictures = "Image/Store/";

}  // namespace

void ItemGemShop::OnBase() {
  _exchangeId = _view->ExchangeId;
  _view->OnClick = {this, &ItemGemShop::Purchase};
}

void ItemGemShop::OnStart() {
  const UserExchange* pack = UserExchangeManager::Instance().TryGetExchangeInfo(_exchangeId);
  if (!pack) {
    return;  // The template's look stays.
  }
  _view->NumText->SetText(std::to_string(pack->Gem));
  _view->NameText->SetText(pack->Name);
  RefreshPrice();
  UITools::SetIconSprite(_view->IconImage, fmt::format("{}{}", kPictures, pack->IconSmall));
  RefreshMultiple();
}

void ItemGemShop::OnEnabled() {
  RefreshPrice();
}

void ItemGemShop::RefreshPrice() const {
  if (const std::optional<std::string> price = StoreMain::PriceOfExchange(_exchangeId)) {
    _view->PriceText->SetText(*price);
  }
}

void ItemGemShop::RefreshMultiple() {
  const UserExchange* pack = UserExchangeManager::Instance().TryGetExchangeInfo(_exchangeId);
  if (!pack) {
    return;
  }
  for (const std::vector<int>& bonus : GameTool::ConvertStringTo2DArray1(GameTool::DataConfigText(kGemBonuses))) {
    if (bonus.empty() || bonus[0] != _exchangeId) {
      continue;
    }
    // An entry that is too short or holds a zero leaves the bonus node as it stands.
    if (bonus.size() < 3 || bonus[1] == 0 || bonus[2] == 0) {
      return;
    }
    _multiple = bonus[2];
    // With an entry of {7, 2, 3}, purchase counts 0 and 1 show the bonus and 2 hides it; a pack of
    // 100 gems then reads +200, the part on top of the pack itself.
    _isMultiple = pack->BuyTimes < bonus[1];
    _view->DoubleNode->SetActive(_isMultiple);
    if (_isMultiple) {
      _view->DoublePlusNumText->SetText(fmt::format("+{}", int64_t{pack->Gem} * (_multiple - 1)));
    }
    return;
  }
}

void ItemGemShop::Purchase() {
  UserExchangeManager::Instance().BuyExchange(_exchangeId, {this, &ItemGemShop::RefreshMultiple});
}

}  // namespace velmarsk
