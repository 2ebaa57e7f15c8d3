#pragma once

#include "Core/Net/ResponseBase.h"

namespace velmarsk {

/// The handlers of the server's pushes. Each hands its data to the model that owns that state; one whose data does not
/// read throws, and the push is lost.
class PushResponse {
 public:
  /// Sign-in news, which the client has no use for.
  class SignResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// The chapter and gem packs on sale now. Raises GEM_GIFT_INFO_UPDATE and then CHAPTER_GIFT_INFO_UPDATE.
  class GiftResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// A purchase stage of an exchange.
  class PayGiftResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// Progress of daily and weekly tasks.
  class DailyWeeklyTaskResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// Point-chest news, which the client has no use for: a claim's reply brings the chests' state.
  class DailyWeeklyChestResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// An achievement's progress. One that the player does not have is ignored, and a push that does not read is dropped.
  class AchievementResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };

  /// An activity target's progress.
  class ATargetResponse : public ResponseBase {
   public:
    void Handler(const ISocketPack& pack) override;
  };
};

}  // namespace velmarsk
