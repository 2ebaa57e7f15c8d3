/*
 * Fills the window as it is shown: the chapter id from its parameters picks one row of
 * TBPlayLevelMain, which supplies the name, picture and description.
 */
#include "Game/UI/Guide/ChapterOpenPop.h"

#include "Core/Text/TextPlus.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

constexpr std::string_view kNameKey = "guide_chapter_new_1";

}  // namespace

void ChapterOpenPop::OnShow() {
  LogicOf::OnShow();
  Init(_view->Para.Get<int>(0));
}

void ChapterOpenPop::Init(int chapterId) {
  const cfg::PlayLevelMain& chapter = Tables().TBPlayLevelMain[chapterId];
  // The name is set by a text key with two arguments; for chapter 3 these are 3 and that row's
  // ChapterName.
  _view->ChapterName->SetText(kNameKey, chapterId, chapter.ChapterName);
  UITools::SetIconSprite(_view->ChapterImage, fmt::format("{}{}", ResPath::MissionPicPath, chapter.Picture));
  _view->ChapterDesc->SetText(chapter.ChapterDesc);
}

void ChapterOpenPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::ChapterOpenPop);
}

}  // namespace velmarsk
