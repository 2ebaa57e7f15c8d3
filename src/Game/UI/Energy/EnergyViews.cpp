/*
 * Registers the energy window's view together with the logic class that drives it.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Energy/EnergyBuy.h"

namespace velmarsk {

void RegisterEnergyViews() {
  RegisterView<EnergyBuyBase, EnergyBuy>();
}

}  // namespace velmarsk
