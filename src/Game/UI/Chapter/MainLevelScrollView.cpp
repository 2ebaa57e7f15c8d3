/*
 * Feeds a recycling list with one card per chapter plus a blank at each end, and reports where the
 * row stops.
 */
#include "Game/UI/Chapter/MainLevelScrollView.h"

#include "Game/Tools/UITools.h"
#include "Game/UI/Chapter/ItemMainLevelSelect.h"

namespace velmarsk {

void MainLevelScrollView::SetItems(std::span<const cfg::PlayLevelMain> chapters) {
  _chapters = chapters;
  // Five chapters make seven items: 1 to 5 show chapters[0] to chapters[4], while 0 and 6 stay
  // blank.
  SetCount(static_cast<int>(chapters.size()) + 2);
}

void MainLevelScrollView::ScrollToPage(int index) {
  ScrollTo(index, kInMiddle);
  OnScrollEnd(MiddleIndex());
}

void MainLevelScrollView::OnBeginDrag(const PointerEvent& event) {
  RecyclingList::OnBeginDrag(event);
  OnScrollStart();
}

void MainLevelScrollView::FillCell(GameObject& cell, int index) {
  const auto card = UITools::GetComponentLogic<ItemMainLevelSelect>(Ref<GameObject>(cell));
  const bool isChapter = index > 0 && index < Count() - 1;
  card->View().Base->SetActive(isChapter);
  if (isChapter) {
    card->SetItem(_chapters[index - 1]);
  }
}

}  // namespace velmarsk
