#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Tips/CommonTips.h"

namespace velmarsk {

void RegisterTipsViews() {
  RegisterView<CommonTipsBase, CommonTips>();
}

}  // namespace velmarsk
