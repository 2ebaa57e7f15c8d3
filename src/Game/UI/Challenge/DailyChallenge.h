#pragma once

#include <vector>

#include "Engine/Base/Action.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/Challenge/DailyChallengeBase.h"

namespace velmarsk {

struct ISocketPack;

/// The battle of the day, whose three difficulties each have their own affixes and their own box. The server chooses
/// the battle and keeps the day's record, which the player data holds; the panel asks for it once a run, when the first
/// panel wakes.
class DailyChallenge : public LogicOf<DailyChallengeBase> {
 public:
  /// The panel's lists count from 0, difficulties from 1: a fresh panel chooses the second difficulty.
  static constexpr int kFirstChosen = 1;

  void OnBase() override;
  void OnAwake() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init();
  /// `index` is the difficulty less 1.
  void Bind_ChangeLevel(int index);
  void RefreshRewardBoxState() const;
  /// A box of a difficulty not passed today previews its reward; a passed one is claimed from the server.
  void Bind_ClickRewardBox(int index) const;
  void Bind_ShowAffixes() const;
  /// Without the day's record from the server there is no battle to start, and nothing happens.
  void Bind_StartChallenge() const;
  /// The challenge shop has no page yet.
  void Bind_ShowChallengeShop() const {}
  int CurrentLevel() const { return _currentLevel; }

  /// Asks the server for today's battle and record.
  static void RequestToday();
  static void OnTodayReply(const ISocketPack& pack);
  static void OnRewardBoxReply(const ISocketPack& pack);

  /// A difficulty other than 1 and 2 counts as 3.
  static std::vector<ItemInfo> GetAffixesInfos(int battleId, int diff);
  static void ShowAffixesInfos(int battleId, int diff, Action closeCallBack);

 private:
  void ShowRefreshTime() const;

  int _currentLevel = kFirstChosen;
};

}  // namespace velmarsk
