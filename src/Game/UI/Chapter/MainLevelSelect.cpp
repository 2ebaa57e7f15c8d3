/*
 * Runs the chapter window around the scrolling row. Showing the window fills the row and jumps to
 * the selected chapter. The stop that the row then reports fills in the texts and remembers the
 * chapter, which a click on the button stores as the player's selection before closing the window.
 */
#include "Game/UI/Chapter/MainLevelSelect.h"

#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Chapter/MainLevelScrollView.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

void MainLevelSelect::OnBase() {
  _view->OnButtonSelectClickAction = {this, &MainLevelSelect::OnButtonSelectClick};
  _view->scrollRect->OnScrollStart = {this, [this] { SetLevelInfoActive(false); }};
  // Item 0 is the leading blank, so item 1 is chapters[0]. A report of -1, with nothing in the
  // middle, becomes -2 and fails the range check.
  _view->scrollRect->OnScrollEnd = {this, [this](int itemIndex) { OnScrollEnd(itemIndex - 1); }};
  SetLevelInfoActive(false);
}

void MainLevelSelect::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::MainLevelSelect);
}

void MainLevelSelect::SetItems() {
  const auto& chapters = Tables().TBPlayLevelMain.DataList();
  _view->scrollRect->SetItems(chapters);
  // Winning the last chapter selects one that does not exist.
  _view->scrollRect->ScrollToPage(std::min<int>(UserManager::Instance().ChapterSelected, std::ssize(chapters)));
}

void MainLevelSelect::OnScrollEnd(int dataIndex) {
  const auto& chapters = Tables().TBPlayLevelMain.DataList();
  // A stop on a blank or on nothing leaves the previous chapter remembered.
  if (dataIndex < 0 || dataIndex >= std::ssize(chapters)) {
    return;
  }
  const cfg::PlayLevelMain& chapter = chapters[dataIndex];
  _dataSelected = &chapter;
  SetLevelInfoActive(true);
  _view->TextLevelName->SetText(fmt::format("{}.{}", chapter.Id, LocalManager::GetText(chapter.ChapterName)));
  _view->TextMissonDesc->SetText(LocalManager::GetText(chapter.ChapterDesc));

  // With chapter 3 reached, chapter 4 is locked and its tip names chapter 3.
  const bool isLocked = UserManager::Instance().Chapter() < chapter.Id;
  _view->ButtonSelect->SetActive(!isLocked);
  _view->TextLockTips->Object().SetActive(isLocked);
  if (isLocked) {
    _view->TextLockTips->SetText(KeyId::chapter_ui_1, chapter.Id - 1);
  }
}

void MainLevelSelect::OnButtonSelectClick() {
  if (_dataSelected) {
    UserManager::Instance().ChapterSelected = _dataSelected->Id;
    // Emitted after the selection is stored, so a listener reads the new chapter.
    EventCenter::Instance().Emit(EventId::BATTLE_MAIN_LEVEL_SELECTED);
    Close();
  }
}

void MainLevelSelect::SetLevelInfoActive(bool active) const {
  _view->NodeTitle->SetActive(active);
  _view->NodeInfo->SetActive(active);
}

}  // namespace velmarsk
