/*
 * Registers the bag window, pairing its view class with its logic class.
 */
#include "Core/View/RegisterView.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Bag/PlayerBagPop.h"

namespace velmarsk {

void RegisterBagViews() {
  RegisterView<PlayerBagPopBase, PlayerBagPop>();
}

}  // namespace velmarsk
