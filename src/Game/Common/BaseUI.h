#pragma once

#include <string>

#include "Core/Util/Arguments.h"
#include "Core/View/ComponentBase.h"
#include "Game/Const/UIDataInfo.h"

namespace velmarsk {

/// Base of the view of a window's content.
class BaseUI : public ComponentBase {
 public:
  /// The content is in its frame, and `Para` is set.
  virtual void OnShow() { Tell(&ComponentLogic::OnShow); }
  virtual void Close() { Tell(&ComponentLogic::Close); }
  virtual void OnBgBlackClick() { Close(); }
  /// From a full-screen frame's back button. A pop-up brings its own close button, and binds that to this.
  virtual void OnButtonBackClick() { Close(); }

  std::string UIName;
  // The frame sets these two after the instantiation: they are there for OnStart and OnShow, not for OnBase, OnAwake or
  // the first OnEnabled.
  const UIDataInfo* DataInfo = nullptr;
  Arguments Para;

  TEMPLATE_FIELDS(BaseUI, ComponentBase, Close, OnButtonBackClick)
};

}  // namespace velmarsk
