/*
 * Registers FirstPay as the logic of FirstPayBase once RegisterPayViews is called.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Pay/FirstPay.h"

namespace velmarsk {

void RegisterPayViews() {
  RegisterView<FirstPayBase, FirstPay>();
}

}  // namespace velmarsk
