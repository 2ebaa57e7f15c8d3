/*
 * Fills a window frame with its content and routes the frame's clicks. OnBase hooks up the view's
 * two actions, OnStart loads the content and hands it the window's data, and Onshow follows in the
 * next frame. Until ContentUI is set, a click that closes goes straight to Close.
 */
#include "Game/Common/UIFrameBG.h"

#include "Core/Load/LoadManager.h"
#include "Game/Common/UIManager.h"

namespace velmarsk {

void UIFrameBG::OnBase() {
  _view->BgBlackClicked = {this, &UIFrameBG::OnBgBlackClick};
  _view->ButtonBackClicked = {this, &UIFrameBG::OnButtonBackClick};
}

void UIFrameBG::OnStart() {
  const Ref<GameObject> content = LoadManager::UILoad(DataInfo->FullPath());
  if (!IsAlive()) {  // The content closed its window as it woke.
    content->Destroy();
    return;
  }
  content->SetParent(_view->UIContent);
  ContentUI = content->GetComponent<BaseUI>();
  if (!ContentUI) {
    throw Error("{} has no window view", DataInfo->FullPath());
  }
  ContentUI->DataInfo = DataInfo;
  ContentUI->Para = Para;
  _view->SetBgBlackActive(DataInfo->HaveBlackBg);
  // DataInfo and Para are already set when the content's OnShow runs.
  MonoManager::Instance().ScheduleActionForNextFrame({this, &UIFrameBG::Onshow});
}

void UIFrameBG::Close() {
  UIManager::Instance().CloseUI(*DataInfo);
}

void UIFrameBG::OnBgBlackClick() {
  if (DataInfo->EnableClickBlackBg) {
    ContentUI ? ContentUI->OnBgBlackClick() : Close();
  }
}

void UIFrameBG::OnButtonBackClick() {
  ContentUI ? ContentUI->OnButtonBackClick() : Close();
}

}  // namespace velmarsk
