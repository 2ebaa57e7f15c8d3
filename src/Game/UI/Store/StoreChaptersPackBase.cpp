/*
 * Fills the one card of the carousel and shows or hides its arrows. A new list of packs goes
 * through the list form of Init to the card form and on to the longest form, which writes the
 * picture, name and reward cells and ends in SetDiscount for the prices. SetDiscount can run again
 * by itself, since the price key it needs stays in CurrentPrice.
 */
#include "Game/UI/Store/StoreChaptersPackBase.h"

#include "Core/Text/TextPlus.h"
#include "Engine/Base/Guard.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Store/StoreMain.h"

namespace velmarsk {

void StoreChaptersPackBase::Init(std::vector<UI::Store::ChapterGiftPtr> cards) {
  Data = std::move(cards);
  // An empty list still resets the index, while the card keeps what it showed.
  CurrentIndex = 0;
  if (!Data.empty()) {
    Init(*Data.front());
  }
  SetButtonShow();
}

void StoreChaptersPackBase::Init(const CardData& card) {
  Init(card.Bg, card.BagName, card.Discount, card.Price, card.BuyTimes, card.Reward);
}

void StoreChaptersPackBase::Init(const AssetPtr<Sprite>& picture, std::string_view nameKey, int discountPercent,
                                 int priceKey, int /*buyTimes*/, std::string_view reward) {
  if (picture) {
    Main->bgImage->sprite = picture;
  }
  Main->nameText->SetText(nameKey);
  CurrentPrice = priceKey;
  for (const Ref<GameObject>& child : Main->rewardContent->Children()) {
    child->Destroy();
  }
  // The server names the reward: one that this pack's tables lack leaves the card without cells, not without a price.
  const cfg::RewardData* row = nullptr;
  Guard("a chapter pack's reward", [&] { row = &Tables().TbReward[GameTool::ParseInt(reward)]; });
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(row ? row->Content : "")) {
    // Both entry[0] and entry[1] are read below, so a shorter entry gets no cell.
    if (entry.size() < 2) {
      continue;
    }
    const Ref<ItemPropBase> cell = Instantiate(Main->rewardPrefab, Main->rewardContent);
    cell->Object().SetActive(true);
    cell->OnUpdateView(entry[0], entry[1]);
  }
  SetDiscount(discountPercent);
}

void StoreChaptersPackBase::SetDiscount(int percent) {
  discount = percent;
  Main->discountText->SetText(fmt::format("{}%", percent));
  Main->priceText->SetText(StoreMain::GetPrice(CurrentPrice));
  // Integer division drops the fraction: key 500 at 300 percent asks for the price of 1500.
  Main->oldPriceText->SetText(StoreMain::GetPrice(percent * CurrentPrice / 100));
}

void StoreChaptersPackBase::SetButtonShow() const {
  // The cast comes before the subtraction, so an empty list gives -1 and hides both arrows instead
  // of wrapping around.
  const int last = static_cast<int>(Data.size()) - 1;
  LeftBtn->SetActive(CurrentIndex > 0);
  RightBtn->SetActive(CurrentIndex < last);
}

}  // namespace velmarsk
