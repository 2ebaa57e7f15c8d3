#include "Game/UI/Tips/CommonTips.h"

#include "Core/Text/TextPlus.h"
#include "Engine/Animation/Animator.h"
#include "Game/Common/UIManager.h"

namespace velmarsk {

void CommonTips::OnShow() {
  // First, because a tip that never closes blocks all later ones.
  _view->StartRoutine(CloseAfterClip());
  _view->TipsText->SetText(_view->Para.Get<std::string>(0));
}

Task<> CommonTips::CloseAfterClip() {
  constexpr float kSecondsWithoutClip = 2;
  float seconds = kSecondsWithoutClip;
  if (_view->Animator && _view->Animator->IsRunning()) {
    Guard("tip", [&] { seconds = _view->Animator->ClipLength(); });
  }
  co_await Wait::Seconds(seconds);
  UIManager::Instance().CloseUI(UIDataInfo::CommonTips);
}

}  // namespace velmarsk
