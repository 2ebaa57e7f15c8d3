#pragma once

#include <set>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

struct ISocketPack;

/// The chapters of the reward track, and the chapter chest's red dot on the main screen. Every won chapter grants one
/// reward, which the server hands out in chapter order; it reports how many have been claimed with the chapter state at
/// the lobby's start. Until it has, nothing can be claimed.
class MainLevelRewardController : public Singleton<MainLevelRewardController> {
 public:
  /// Rebuilds the chapters shown: from the last one claimed (or chapter 1) to two past the chapter reached, each that
  /// has a row of TBPlayLevelMain. Then refreshes the red dot.
  void InitData();
  /// Shows the red dot while a won chapter's reward waits.
  void UpdateIsShowRedDot() const;
  /// Claims the chapter's reward. Only the next won chapter in order can be claimed, and only once the server has
  /// reported the claims; anything else is ignored. The reply is applied here, whether the track is still open or not.
  void GetReward(int chapterId);

  /// The server's list of claimed chapters, from the chapter state or a claim's reply.
  void TakeReceived(std::vector<int> levelReward);
  /// Whether the server has reported the claims of the player's account since the start.
  bool HasRecord() const;
  /// Chapters claimed, counting those whose reply is still on its way.
  int ClaimedCount() const;
  /// Whether the chapter is the next to claim and its reward can be claimed now.
  bool CanClaim(int chapterId) const;

  const std::vector<int>& ShowChapters() const { return _showChapters; }

  /// The main screen hands in its chapter-chest setter.
  ActionOf<bool> UpdateMainUIRedDot;

 private:
  void OnReward(int chapterId, const ISocketPack& pack);
  void ApplyReward(const ISocketPack& pack);

  std::vector<int> _showChapters;
  /// Claims sent whose reply has not come.
  std::set<int> _claiming;
  /// The account whose claims the server reported; empty before it has.
  std::string _recordUid;
};

}  // namespace velmarsk
