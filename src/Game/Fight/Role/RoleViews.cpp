#include "Core/View/RegisterView.h"
#include "Engine/Render/LineStrip.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/Mimic/Leg2D.h"
#include "Game/Fight/Mimic/MimicRoleLogic.h"

namespace velmarsk {

void RegisterFightRoleViews() {
  RegisterView<MimicModelBase, MimicRoleLogic>();
  RegisterView<MimicLegBase, Leg2D>();
}

}  // namespace velmarsk
