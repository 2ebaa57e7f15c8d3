/*
 * Draws one chest of the reward track; the view's Init hands the chapter to the logic through
 * _init, which OnBase binds.
 */
#include "Game/UI/Chapter/ItemMainLevelChest.h"

#include "Core/Text/TextPlus.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"

namespace velmarsk {

void ItemMainLevelChestBase::Init(int chapterId) {
  _textChapter->SetText(KeyId::chapter_ui_2, chapterId);
  _init(chapterId);
}

void ItemMainLevelChest::OnBase() {
  _view->_init = {this, &ItemMainLevelChest::Init};
}

void ItemMainLevelChest::Init(int chapterId) {
  const cfg::PlayLevelMain& chapter = Tables().TBPlayLevelMain[chapterId];
  _view->_textChapter->SetText(KeyId::chapter_ui_2, chapter.Id);
  // A count is enough because chapters are claimed in order: with 3 claimed, chapters 1 to 3 show
  // open and 4 shut.
  const bool isClaimed = chapter.Id <= MainLevelRewardController::Instance().ClaimedCount();
  _view->ChestShut->SetActive(!isClaimed);
  _view->ChestOpen->SetActive(isClaimed);
}

}  // namespace velmarsk
