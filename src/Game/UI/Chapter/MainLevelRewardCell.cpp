/*
 * Fills a reward-track row with its chapter's label: a call to Init on the view reaches the logic
 * through OnBase's binding.
 */
#include "Game/UI/Chapter/MainLevelRewardCell.h"

#include "Core/Text/TextPlus.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

void MainLevelRewardCell::OnBase() {
  _view->_init = {this, &MainLevelRewardCell::Init};
}

void MainLevelRewardCell::Init(int chapterId) {
  _view->_textChapter->SetText(KeyId::chapter_ui_2, Tables().TBPlayLevelMain[chapterId].Id);
}

}  // namespace velmarsk
