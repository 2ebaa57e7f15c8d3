#include "Game/Common/UIDataExtend.h"

namespace velmarsk {

void UIDataExtend::Init() {
  RegisterCommonViews();
  RegisterSceneViews();
  RegisterTipsViews();
}

}  // namespace velmarsk
