/*
 * Shows a product, then a paying view that closes by itself.
 */
#include "Engine/Services/Sandbox/StoreSheet.h"

#include "Engine/Services/StoreService.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void StoreSheet::Show(const StoreProduct& product) {
  _product->SetText(product.id);
  _price->SetText(product.priceText);
}

void StoreSheet::Confirm() {
  _choice->SetActive(false);
  _paying->SetActive(true);
  // Started before the payment, so the sheet still closes if the handler throws.
  StartRoutine(CloseAfterPayment());
  onConfirmed();
}

Task<> StoreSheet::CloseAfterPayment() {
  co_await Wait::RealSeconds(_paymentSeconds);
  Close(true);
}

}  // namespace velmarsk
