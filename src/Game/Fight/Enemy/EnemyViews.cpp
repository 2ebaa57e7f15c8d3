#include "Core/View/RegisterView.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/HpBar/HPBarLogic.h"
#include "Game/Fight/HpBar/HpBarEnemyLogic.h"

namespace velmarsk {

void RegisterFightEnemyViews() {
  RegisterView<HPBarBase, HPBarLogic>();
  RegisterView<HpBarEnemyBase, HpBarEnemyLogic>();
}

}  // namespace velmarsk
