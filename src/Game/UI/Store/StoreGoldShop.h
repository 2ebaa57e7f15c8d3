#pragma once

#include "Core/View/ComponentLogic.h"
#include "Game/UI/Store/ItemGoldShopBase.h"

namespace velmarsk {

/// The gold shop's section of the store page. Its cells do the selling (ItemGoldShop); the page fills them.
class StoreGoldShop : public LogicOf<StoreGoldShopBase> {};

}  // namespace velmarsk
