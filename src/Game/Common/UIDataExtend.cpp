#include "Game/Common/UIDataExtend.h"

namespace velmarsk {

void UIDataExtend::Init() {
  RegisterCommonViews();
  RegisterLoginViews();
  RegisterRedDotViews();
  RegisterSceneViews();
  RegisterTipsViews();
  RegisterUnLockViews();
}

}  // namespace velmarsk
