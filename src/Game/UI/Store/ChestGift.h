#pragma once

#include <deque>
#include <optional>

#include "Core/Json/Json.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/Registry.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Store/ChestType.h"

namespace velmarsk {

struct ISocketPack;

namespace UI::Store {

/// One opening of a store chest, as the server is asked for it.
struct ChestGiftRequest {
  ChestType chest = ChestType::Normal;
  /// 1 or 10.
  int num = 1;
  /// After a rewarded ad.
  bool free = false;
  /// Paid with keys; neither this nor `free` means paid with diamonds.
  bool useItem = false;
};

/// What an accepted opening drew, in the order the opening window shows it, and the guarantee counters after it.
struct ChestGiftResult {
  /// Equipment first, then items, each in the server's order.
  std::deque<ItemPropData> rewards;
  int guaranteeCount = 0;
  int guaranteeBigCount = 0;
};

/// Opens store chests on the server and settles what the server says, whether or not the window that asked is still
/// there: the diamonds that a paid opening costs, the gold and diamonds that it draws, the keys it uses and the time of
/// a free opening. Keys and other items reach the player by the server's pushes. A refusal settles nothing.
///
/// One opening is asked for at a time. While it is on its way the windows may be held (`PurchaseWaiting`), so that
/// windows opened meanwhile queue behind the reward; its reply, or the loss of the line, ends the hold. An opening
/// whose line was lost is sent again with the next login; its late reply is still settled and tells the chests their
/// counters, but opens no window, long after the tap.
class ChestGift : public Singleton<ChestGift> {
 public:
  /// Gets the result of an accepted opening, or null for a refusal or a reply that does not read.
  using Reply = ActionOf<const ChestGiftResult*>;

  ChestGift();
  ~ChestGift() override;

  /// Sends the request unless another is on its way or there is no open line (then a tip says so). Returns whether it
  /// went out. `holdWindows` holds the windows until the reply.
  bool Open(const ChestGiftRequest& request, Reply onReply, bool holdWindows);
  bool InFlight() const { return _inFlight; }

  /// The result in a reply's data. Throws when a member is missing or nothing was drawn.
  static ChestGiftResult Read(const Json& body);
  /// The request's body, with its members in the server's order.
  static Json Body(const ChestGiftRequest& request);

 private:
  struct Sent {
    ChestGiftRequest request;
    /// The chest's keys when the request went out.
    int keys = 0;
    int serial = 0;
  };

  void OnReply(const Sent& sent, const Reply& onReply, const ISocketPack& pack);
  void Settle(const Sent& sent, const ChestGiftResult& result) const;
  void OnLineLost();

  bool _inFlight = false;
  /// The hold of the opening on its way, if it holds the windows.
  std::optional<int> _hold;
  int _serial = 0;
};

/// The chest's keys in the store's model.
int KeyCountOf(ChestType chest);
void SetKeyCountOf(ChestType chest, int count);
/// The second part of an "id|amount" cell; 0 when there is none.
int AmountOf(std::string_view cost);
/// What ten openings of a chest cost, as "id|amount", in diamonds and in keys: ten times one when its row sets no
/// price for ten, as the server reckons it.
std::string PriceOfTen(ChestType chest);
std::string CostOfTen(ChestType chest);
/// The first second at which the chest opens free again, as the server reckons it: more than its `Free` seconds after
/// the last free opening. 0 when the chest has no record.
int64_t FreeAgainAt(ChestType chest);

}  // namespace UI::Store
}  // namespace velmarsk
