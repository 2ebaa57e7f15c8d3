/*
 * Loads the gift's pack, starts its purchase, claims its days and works out the step that the
 * window shows. The exchange stage in UserManager is the one source for what is bought and
 * claimed: GetFirstGift reads it to pick the day, the reply stores the new stage there, and
 * GetState derives the step from it on each call. Only the pack's purchase record is kept in the
 * controller.
 */
#include "Game/UI/Pay/FirstPayController.h"

#include <string>

#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Guard.h"
#include "Engine/Base/Log.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

// 64 bits wide, so the day offsets in GetState are not computed in int.
constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

void FirstPayController::RequestFirstPayData() {
  NetManager::Instance().Send(RequestId::GET_SERVER_EXCHANGE, {{"type", kExchangeType}},
                              {this, &FirstPayController::OnFirstPayData});
}

void FirstPayController::OnFirstPayData(const ISocketPack& pack) {
  const Json body = pack.Data();
  const Json& config = JsonTool::Member(body, "exchangeConfig");
  // The packs are keyed by their id as text, here "107001".
  if (const Json& record = JsonTool::Member(config, std::to_string(kExchangeId)); record.is_object()) {
    firstPayGiftPack = PayManager::ConvertServerDataToPayGiftPack(record);
  }
}

void FirstPayController::PayFirstGift() const {
  if (firstPayGiftPack) {
    PayManager::Instance().PackBuy(*firstPayGiftPack);
  }
}

void FirstPayController::GetFirstGift() {
  const TExchangeStage* stage = Stage();
  if (!stage) {
    Log::Warning("the first-purchase gift is not bought, so there is no day to claim");
    return;
  }
  // IsClaimed reads a missing flag as not claimed, so a short list could lead to a claim for a day
  // already paid. Any other length stops here.
  if (std::ssize(stage->receiveReward) != kDays) {
    Log::Warning("the first-purchase gift's days read {} flags, not {}: nothing is claimed",
                 stage->receiveReward.size(), kDays);
    return;
  }
  for (int day = 0; day < kDays; ++day) {
    if (!IsClaimed(*stage, day)) {
      // The request counts days from 1: with flags 1, 0, 0 the first unclaimed day is index 1,
      // sent as pos 2.
      NetManager::Instance().Send(RequestId::FIRST_GIFT, {{"exchangeId", kExchangeId}, {"pos", day + 1}},
                                  {this, &FirstPayController::OnFirstGiftReply});
      return;
    }
  }
}

void FirstPayController::OnFirstGiftReply(const ISocketPack& pack) {
  const Json body = pack.Data();
  // The day is claimed on the server whatever the reward shows, so a reward that does not read must not keep the
  // window offering it again.
  if (const Json& reward = JsonTool::Member(body, "reward"); !reward.is_null()) {
    Guard("the first purchase's reward", [&] { CommonRewardPopBase::ShowView(reward); });
  }
  // Read apart from the reward, so a reply without one still updates the stage.
  if (const auto stage = JsonTool::ReadMember<TExchangeStage>(body, "exchangeStage")) {
    UserManager::Instance().UpdateExchangeStage(*stage);
  }
}

const TExchangeStage* FirstPayController::Stage() {
  return UserManager::Instance().ExchangeStages.Find(kExchangeId);
}

// Only the upper bound is checked, so day must not be negative. A flag counts as claimed only when
// it is exactly 1.
bool FirstPayController::IsClaimed(const TExchangeStage& stage, int day) {
  return day < std::ssize(stage.receiveReward) && stage.receiveReward[day] == 1;
}

FirstPayState FirstPayController::GetState() {
  const TExchangeStage* stage = Stage();
  if (!stage) {
    return {};
  }
  if (IsClaimed(*stage, kDays - 1)) {
    return {.step = FirstPayState::Step::Finished, .receivedDays = kDays};
  }
  // Without a claimed day the loop below does not run, and the first day stays claimable at once.
  FirstPayState state{.step = FirstPayState::Step::Claimable};
  // Each day opens a whole day after the purchase's time, however late the day before was claimed.
  for (int day = 0; day < kDays - 1 && IsClaimed(*stage, day); ++day) {
    state.receivedDays = day + 1;
    state.unlockTime = stage->buyTime + kSecondsPerDay * (day + 1);
  }
  // Bought at 1000 with one day claimed, the second opens at 1000 + 86400 = 87400; with two
  // claimed, the third opens at 173800. At exactly that second the day is claimable.
  if (state.receivedDays > 0 && TimerManager::TimeNow() < state.unlockTime) {
    state.step = FirstPayState::Step::Locked;
  }
  return state;
}

}  // namespace velmarsk
