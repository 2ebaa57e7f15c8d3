#pragma once

#include "Core/Net/ResponseBase.h"

namespace velmarsk {

/// The handlers of the server's pushes. Each hands its data to the model that owns that state; one whose data does not
/// read throws, and the push is lost. A record push with no data does nothing.
class PushResponse {
 public:
  /// The player's level and experience, as totals.
  class LevelExpResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// One item's count.
  class ItemSingleResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// Several items' counts.
  class ItemArrResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// One permanent buff.
  class BuffSingleResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// Several permanent buffs.
  class BuffArrResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// One piece of equipment, new or changed.
  class EquipResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// A mail that has just arrived.
  class MailResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// A purchase stage of an exchange.
  class PayGiftResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// The ad-reward records of the free gifts.
  class FreeShopGiftResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// An activity target's progress.
  class ATargetResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// Progress of daily and weekly tasks.
  class DailyWeeklyTaskResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// An achievement's progress. One that the player does not have is ignored, and a push that does not read is dropped.
  class AchievementResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// The chapter and gem packs on sale now. Raises GEM_GIFT_INFO_UPDATE and then CHAPTER_GIFT_INFO_UPDATE.
  class GiftResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// The first piece of equipment ever: it opens features.
  class FirstGetEquip : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// The server's word on a purchase, for the store's purchase logic.
  class PayToServerResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  // The client has no use for the news of these four; a push that is no object is still refused.
  class PUSH_TEST : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };
  class SignResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };
  class SevenDayPointResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };
  /// A claim's reply brings the chests' state.
  class DailyWeeklyChestResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  // Nor of these two, whose data is not even read.
  class DailyShopListGiftResponse : public ResponseBase {};
  class DailyShopTimesGiftResponse : public ResponseBase {};

  /// Gold and diamonds as the server counts them. Not registered: the device keeps the currencies.
  class ResourceResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// Not registered: the device keeps the energy.
  class EnergyResponse : public ResponseBase {};
};

}  // namespace velmarsk
