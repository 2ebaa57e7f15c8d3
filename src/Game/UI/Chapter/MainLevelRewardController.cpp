#include "Game/UI/Chapter/MainLevelRewardController.h"

#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Net/NetManager.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

/// Chapters beyond the one reached that the track shows ahead.
constexpr int kChaptersAhead = 2;

}  // namespace

void MainLevelRewardController::InitData() {
  _showChapters.clear();
  const int last = UserManager::Instance().Chapter() + kChaptersAhead;
  for (int chapter = std::max(1, ClaimedCount()); chapter <= last; ++chapter) {
    if (Tables().TBPlayLevelMain.GetOrDefault(chapter)) {
      _showChapters.push_back(chapter);
    }
  }
  UpdateIsShowRedDot();
}

void MainLevelRewardController::UpdateIsShowRedDot() const {
  if (UpdateMainUIRedDot) {
    UpdateMainUIRedDot(CanClaim(ClaimedCount() + 1));
  }
}

int MainLevelRewardController::ClaimedCount() const {
  // Claims go in chapter order, so the last one sent counts all before it.
  const int received = static_cast<int>(UserManager::Instance().ChapterRewardReceived.size());
  return _claiming.empty() ? received : std::max(received, *_claiming.rbegin());
}

bool MainLevelRewardController::CanClaim(int chapterId) const {
  return HasRecord() && chapterId == ClaimedCount() + 1 && chapterId < UserManager::Instance().Chapter() &&
         Tables().TBPlayLevelMain.GetOrDefault(chapterId);
}

void MainLevelRewardController::GetReward(int chapterId) {
  if (!CanClaim(chapterId)) {
    return;
  }
  _claiming.insert(chapterId);
  NetManager::Instance().Send(RequestId::MAIN_LEVEL_REWARD_GET, {{"battleId", chapterId}},
                              {this, [this, chapterId](const ISocketPack& pack) { OnReward(chapterId, pack); }});
  UpdateIsShowRedDot();
}

void MainLevelRewardController::TakeReceived(std::vector<int> levelReward) {
  UserManager& user = UserManager::Instance();
  if (user.UID != _recordUid) {
    _claiming.clear();  // Another account's claims.
    _recordUid = user.UID;
  }
  user.ChapterRewardReceived = std::move(levelReward);
}

bool MainLevelRewardController::HasRecord() const {
  return !_recordUid.empty() && _recordUid == UserManager::Instance().UID;
}

void MainLevelRewardController::OnReward(int chapterId, const ISocketPack& pack) {
  // Whatever the reply holds, the claim is no longer on its way: a refused one may be claimed again.
  _claiming.erase(chapterId);
  try {
    ApplyReward(pack);
  } catch (...) {
    InitData();
    throw;
  }
  InitData();
}

void MainLevelRewardController::ApplyReward(const ISocketPack& pack) {
  if (pack.s.value_or(0) != 0) {
    return;
  }
  const Json data = pack.Data();
  if (!data.is_object()) {
    return;
  }
  // Only the server's list says what is claimed; a reply without it changes no count.
  if (const Json& levelMain = JsonTool::Member(data, "battleLevelMain"); !levelMain.is_null()) {
    TakeReceived(JsonTool::Read<TBattleLevelMainInfo>(levelMain).levelReward);
  }
  if (const Json& reward = JsonTool::Member(data, "reward"); !reward.is_null()) {
    CommonRewardPopBase::ShowView(reward);
  }
}

}  // namespace velmarsk
