#pragma once

#include "Game/Common/BaseUI.h"
#include "Game/Common/UIFrameBGBase.h"

namespace velmarsk {

/// Loads a window's content into its frame, and passes the frame's two ways of closing on to it.
class UIFrameBG : public LogicOf<UIFrameBGBase> {
 public:
  void OnBase() override;
  void OnStart() override;
  void Close() override;

  // UIManager sets these before the frame starts.
  std::string UIName;
  const UIDataInfo* DataInfo = nullptr;
  Arguments Para;

  /// Empty until the frame has started.
  Ref<BaseUI> ContentUI;

 private:
  void Onshow() { ContentUI->OnShow(); }
  void OnBgBlackClick();
  void OnButtonBackClick();
};

}  // namespace velmarsk
