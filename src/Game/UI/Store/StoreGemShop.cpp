/*
 * Keeps the gem shop section subscribed to the gem pack event from its start until it is
 * destroyed.
 */
#include "Game/UI/Store/StoreGemShop.h"

#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"

namespace velmarsk {

void StoreGemShop::OnStart() {
  EventCenter::Instance().On(EventId::GEM_GIFT_INFO_UPDATE, {this, &StoreGemShop::OnGemGiftInfoUpdate});
}

void StoreGemShop::OnDestroyed() {
  EventCenter::Instance().Off(EventId::GEM_GIFT_INFO_UPDATE, {this, &StoreGemShop::OnGemGiftInfoUpdate});
}

}  // namespace velmarsk
