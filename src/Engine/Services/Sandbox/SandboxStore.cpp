/*
 * Sells products from a catalogue asset and keeps each paid receipt as a file until it is
 * consumed. Connect must come first, because it fills `_products`, which Purchase searches. A
 * purchase fills `_sale` and opens the sheet; confirming runs TakePayment, which stores the
 * receipt, and closing runs FinishSale, which tells the game. Whether `_sale.receipt` is empty is
 * what tells a paid sale from a failed one.
 */
#include "Engine/Services/Sandbox/SandboxStore.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/Template.h"
#include "Engine/Services/Sandbox/Sandbox.h"
#include "Engine/Services/Sandbox/StoreSheet.h"
#include "Engine/Services/StoreReceipt.h"

namespace velmarsk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kReceiptExtension = ".receipt";

std::string SignatureOf(std::string_view data) {
  // The secret is a stable id, so receipts from earlier runs still verify. If its file cannot be
  // kept, the next run has another secret and finds them not genuine.
  const std::string& secret = Sandbox::StableId("store-secret");
  std::array<unsigned char, 32> digest{};
  if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
            reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), nullptr)) {
    throw Error("a receipt cannot be signed");
  }
  // The format applies to each byte, so a byte of 10 becomes "0a" and the 32 bytes become 64
  // digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// Oldest first.
std::vector<fs::path> ReceiptFiles() {
  std::vector<fs::path> files;
  // With an error code, a missing folder gives an empty range instead of an exception.
  std::error_code noFolderYet;
  for (const fs::directory_entry& entry : fs::directory_iterator(Sandbox::Folder(), noFolderYet)) {
    if (entry.is_regular_file() && entry.path().extension() == kReceiptExtension) {
      files.push_back(entry.path());
    }
  }
  // The names begin with the time of sale in milliseconds, whose digits are equal in number, so
  // sorting by name sorts by time.
  std::ranges::sort(files);
  return files;
}

}  // namespace

void SandboxStore::Connect(std::vector<std::string> productIds) {
  Sandbox::Answer({this, [this, productIds] { FinishConnect(productIds); }});
}

void SandboxStore::FinishConnect(const std::vector<std::string>& productIds) {
  const std::optional<std::string> file = Assets::ReadBytes("Sandbox/Products", ".json");
  // A missing catalogue is treated just like the fault.
  if (!file || Sandbox::Has(Sandbox::Fault::StoreConnect)) {
    onConnectFailed("the store is out of reach");
    return;
  }
  const Json catalogue = Json::parse(*file);
  const Json& prices = catalogue.at("prices");
  for (const std::string& id : productIds) {
    // An id without a price is passed over and the connection still succeeds; FindProduct then
    // returns none for it.
    if (prices.contains(id)) {
      const float price = prices.at(id);
      // The symbol "$" and a price of 0.99 give "$0.99".
      const std::string priceText = fmt::format("{}{:.2f}", catalogue.at("symbol").get<std::string>(), price);
      _products.push_back({id, price, priceText, catalogue.at("currency")});
    }
  }
  onConnected();
}

std::optional<StoreProduct> SandboxStore::FindProduct(std::string_view productId) const {
  const auto product = std::ranges::find(_products, productId, &StoreProduct::id);
  return product == _products.end() ? std::nullopt : std::optional(*product);
}

void SandboxStore::Purchase(std::string_view productId, std::string_view accountId, std::string_view payload) {
  const std::optional<StoreProduct> product = FindProduct(productId);
  if (!product || _sheet) {
    onPurchaseFailed(product ? "another purchase is under way" : "the product is not on sale");
    return;
  }
  _sale = {product->id, std::string(accountId), std::string(payload)};
  _sheet = Instantiate(Assets::Require<Template>("Sandbox/StoreSheet"))->GetComponent<StoreSheet>();
  _sheet->Show(*product);
  _sheet->onConfirmed = {this, &SandboxStore::TakePayment};
  _sheet->onClosed = {this, &SandboxStore::FinishSale};
}

void SandboxStore::TakePayment() {
  if (Sandbox::Has(Sandbox::Fault::StorePayment)) {
    // The receipt stays empty, so FinishSale reports a declined payment when the sheet closes.
    return;
  }
  const std::string orderId = fmt::format("SANDBOX.{}.{:.8}", Clock::UnixMilliseconds(), Sandbox::NewId());
  const Json purchase = {{"orderId", orderId},
                         {"productId", _sale.productId},
                         {"obfuscatedAccountId", _sale.accountId},
                         {"payload", _sale.payload}};
  // The purchase goes in as a string, not as a nested object, so that the signed text reaches
  // IsGenuine character for character.
  const Json payload = {{"json", purchase.dump()}, {"signature", SignatureOf(purchase.dump())}};
  const Json receipt = {{"Payload", payload.dump()}};
  // Written before the sale counts as paid: if this throws, the receipt stays empty and the game
  // is not told of a purchase that no file backs.
  WriteFile(Sandbox::Folder() / fmt::format("{}{}", orderId, kReceiptExtension), receipt.dump());
  _sale.receipt = receipt.dump();
  Sandbox::Record("store", fmt::format("sold {} as {}", _sale.productId, orderId));
}

void SandboxStore::FinishSale(bool isConfirmed) {
  // The sale is cleared before any handler runs, so a handler that begins another purchase does
  // not have its new sale wiped.
  const Sale sale = std::exchange(_sale, {});
  if (sale.receipt.empty()) {
    onPurchaseFailed(isConfirmed ? "the payment was declined" : "the player cancelled");
  } else {
    onPurchased(sale.receipt);
  }
}

std::vector<std::string> SandboxStore::PendingReceipts() const {
  std::vector<std::string> receipts;
  std::ranges::transform(ReceiptFiles(), std::back_inserter(receipts), ReadFile);
  return receipts;
}

bool SandboxStore::IsGenuine(std::string_view receipt) const {
  const std::optional<StoreReceipt> read = StoreReceipt::Read(receipt);
  return read && read->signature == SignatureOf(read->purchaseData);
}

void SandboxStore::Consume(std::string_view orderId) {
  for (const fs::path& file : ReceiptFiles()) {  // The id may be a server's, so no path is made of it.
    // The stem drops only the last extension: "SANDBOX.1700000000000.0a1b2c3d.receipt" gives the
    // order id with its dots. An unknown id removes nothing.
    if (file.stem() == orderId) {
      fs::remove(file);
      Sandbox::Record("store", fmt::format("consumed {}", orderId));
    }
  }
}

}  // namespace velmarsk
