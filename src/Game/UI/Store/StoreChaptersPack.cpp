#include "Game/UI/Store/StoreChaptersPack.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tween/Tween.h"
#include "Game/Pay/PayManager.h"

namespace velmarsk {

using UI::Store::StoreDataController;

void StoreChaptersPack::OnBase() {
  _view->OnLastChapterBtnClick = {this, &StoreChaptersPack::ChangeToLastChapter};
  _view->OnNextChapterBtnClick = {this, &StoreChaptersPack::ChangeToNextChapter};
  _view->OnClickBuy = {this, &StoreChaptersPack::Buy};
}

void StoreChaptersPack::OnAwake() {
  // From the start, and while hidden too: a push that brings packs shows the carousel again.
  EventCenter::Instance().On(EventId::CHAPTER_GIFT_INFO_UPDATE, {this, &StoreChaptersPack::UpdateInfo});
}

void StoreChaptersPack::OnEnabled() {
  // The app store may name its prices only after the card was first filled.
  if (!_view->Data.empty()) {
    _view->SetDiscount(_view->discount);
  }
}

void StoreChaptersPack::OnStart() {
  _view->SetButtonShow();
}

void StoreChaptersPack::OnDestroyed() {
  EventCenter::Instance().Off(EventId::CHAPTER_GIFT_INFO_UPDATE, {this, &StoreChaptersPack::UpdateInfo});
}

void StoreChaptersPack::UpdateInfo() {
  const auto& onSale = StoreDataController::Instance().ChapterGiftData_CanBuy;
  const bool shows = onSale && !onSale->empty();
  _view->Object().SetActive(shows);
  if (shows) {
    // A slide under way goes on: it ends by removing the card it pushed out, and the one it brings in takes the list.
    _view->Init(*onSale);
  }
}

void StoreChaptersPack::ChangeToLastChapter() {
  if (_view->CurrentIndex != 0) {
    ChangeChapter(false);
  }
}

void StoreChaptersPack::ChangeToNextChapter() {
  if (_view->CurrentIndex < std::ssize(_view->Data) - 1) {
    ChangeChapter(true);
  }
}

void StoreChaptersPack::ChangeChapter(bool next) {
  if (Tween::IsAnyPlaying(kSlide)) {
    return;
  }
  const int dir = next ? 1 : -1;
  _view->CurrentIndex += dir;

  const Ref<GameObject> old = _view->Card;
  const Ref<GameObject> copy = Instantiate(old, _view->CardParent);
  copy->SetSiblingIndex(0);
  _view->Main = copy->GetComponent<StoreChaptersPackMain>();
  _view->Init(*_view->Data[_view->CurrentIndex]);

  const float width = _view->BaseRect->GetRect().Size().x;
  const float x = old->LocalPosition().x;
  copy->SetLocalPosition(Vec2(x + width * dir, old->LocalPosition().y));
  Tween::Sequence(this)
      .Append(Tween::MoveX(old, x - width * dir, _view->AnimationSpeed, Tween::Space::Local)
                  .SetEase(_view->AnimationCurve)
                  .OnComplete({this,
                               [old] {
                                 if (old) {
                                   old->Destroy();
                                 }
                               }}))
      .Join(Tween::MoveX(copy, x, _view->AnimationSpeed, Tween::Space::Local).SetEase(_view->AnimationCurve))
      .SetId(std::string(kSlide));
  _view->Card = copy;
  _view->SetButtonShow();
}

void StoreChaptersPack::Buy() const {
  if (_view->Data.empty()) {
    return;
  }
  // The card's own id: the list on sale may have changed since it was shown.
  const int id = _view->Data[_view->CurrentIndex]->ID;
  const PayGiftPack* pack = StoreDataController::Instance().ChapterGiftPayData.Find(id);
  if (pack) {
    PayManager::Instance().PackBuy(*pack);
  }
}

}  // namespace velmarsk
