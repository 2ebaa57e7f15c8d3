#pragma once

#include <string>
#include <vector>

#include "Core/View/ComponentBase.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Tween/Ease.h"
#include "Game/UI/Store/StoreDataController.h"

namespace velmarsk {

class Image;
class ItemPropBase;
class Sprite;
class TextPlus;
class Text;

/// The references of one card of the chapter packs.
class StoreChaptersPackMain : public ComponentBase {
 public:
  /// Copied for each reward.
  Ref<ItemPropBase> rewardPrefab;
  Ref<GameObject> rewardContent;
  Ref<Image> bgImage;
  Ref<Image> iconImage;
  Ref<TextPlus> nameText;
  Ref<Text> discountText;
  Ref<Text> oldPriceText;
  Ref<Text> priceText;

  TEMPLATE_FIELDS(StoreChaptersPackMain, ComponentBase, rewardPrefab, rewardContent, bgImage, iconImage, nameText,
                  discountText, oldPriceText, priceText)
};

/// The carousel of the chapter packs on sale: one card, arrows to the others, and the buy button.
class StoreChaptersPackBase : public ComponentBase {
 public:
  using CardData = UI::Store::ChapterGiftData;

  /// Shows the first of the cards.
  void Init(std::vector<UI::Store::ChapterGiftPtr> cards);
  void Init(const CardData& card);
  void Init(const AssetPtr<Sprite>& picture, std::string_view nameKey, int discountPercent, int priceKey, int buyTimes,
            std::string_view reward);
  /// The value in percent, and the prices of the product and of one worth that much more.
  void SetDiscount(int percent);
  void SetButtonShow() const;
  /// The card on show.
  int CurrentChapter() const { return CurrentIndex; }

  void ClickLastChapterBtn() { Call(OnLastChapterBtnClick); }
  void ClickNextChapterBtn() { Call(OnNextChapterBtnClick); }
  void Buy() { Call(OnClickBuy); }

  Ref<StoreChaptersPackMain> Main;
  Ref<GameObject> CardParent;
  Ref<GameObject> Card;
  /// Its width is how far a card slides.
  Ref<GameObject> BaseRect;
  /// Seconds.
  float AnimationSpeed = 0.35f;
  Ease AnimationCurve = Ease::OutCubic;
  Ref<GameObject> LeftBtn;
  Ref<GameObject> RightBtn;

  int discount = 0;
  std::vector<UI::Store::ChapterGiftPtr> Data;
  Action OnClickBuy;
  Action OnLastChapterBtnClick;
  Action OnNextChapterBtnClick;
  int CurrentPrice = 0;
  int CurrentIndex = 0;

 private:
  static void Call(const Action& action) {
    if (action) {
      action();
    }
  }

  TEMPLATE_FIELDS(StoreChaptersPackBase, ComponentBase, Main, CardParent, Card, BaseRect, AnimationSpeed,
                  AnimationCurve, LeftBtn, RightBtn, ClickLastChapterBtn, ClickNextChapterBtn, Buy)
};

}  // namespace velmarsk
