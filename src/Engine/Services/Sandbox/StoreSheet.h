#pragma once

#include "Engine/Services/Sandbox/SandboxScreen.h"

namespace velmarsk {

class Text;
struct StoreProduct;

/// Asks the player to confirm a purchase, and then stays for a moment as the payment "goes through".
class StoreSheet : public SandboxScreen {
 public:
  void Show(const StoreProduct& product);

  /// The payment is made here, and the game hears of it only when the sheet closes.
  Action onConfirmed;

 private:
  void Confirm();
  void Cancel() { Close(false); }
  Task<> CloseAfterPayment();

  Ref<Text> _product;
  Ref<Text> _price;
  Ref<GameObject> _choice;
  Ref<GameObject> _paying;
  float _paymentSeconds = 0;

  TEMPLATE_FIELDS(StoreSheet, SandboxScreen, _product, _price, _choice, _paying, _paymentSeconds, Confirm, Cancel)
};

}  // namespace velmarsk
