#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/Registry.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/User/UserEnergy.h"
#include "Game/User/UserLevel.h"

namespace velmarsk {

/// The player's profile, progress and currencies. They come from local storage, also after a login. Every setter stores
/// its value at once and then tells the screens.
class UserManager : public Singleton<UserManager> {
 public:
  /// Whose save is played until a login names an account.
  static constexpr std::string_view kOfflineUid = "881909813";

  /// Reads what is stored for `UID`, the bag and the exchanges included. Start-up goes through UserModels::Load.
  void Init();
  /// Takes a login's account and server-kept records, but not its level, energy, currencies or items. When the account
  /// is another one, every stored model changes over to it.
  void UpdateData(const TServerDataLogin& data);

  std::string Name() const { return UserInfo ? UserInfo->name : "Rezer"; }

  /// For experience earned on the device, pass `Level` and `Exp` plus the gain. The outcome is stored at once, while
  /// `Level` and `Exp` follow as the bar fills and the level-up windows close; a gain meanwhile adds to the outcome.
  void SetLevelAndExp(int level, int exp) { _level.Set(level, exp); }
  /// The same for the server's totals, which must never be taken for a gain, however often they are reported.
  void SetServerLevelAndExp(int level, int exp) { _level.SetTotal(level, exp); }

  /// Gains can take it above `MaxEnergy`, and a battle below 0.
  int Energy() const { return _energy.Value(); }
  void SetEnergy(int value) { UpdateEnergy(value); }
  void UpdateEnergy(int value) { _energy.Set(value); }
  /// Also adds the points earned while away. Only the first call for an account does anything.
  void InitEnergy() { _energy.Load(); }
  /// In this UTC day.
  int AdEnergyBuyTimes() const;
  void SetAdEnergyBuyTimes(int times);

  int64_t GoldCoins() const { return _goldCoins; }
  void SetGoldCoins(int64_t value) { UpdateGoldCoins(value); }
  void UpdateGoldCoins(int64_t value);
  int64_t Diamond() const { return _diamond; }
  void SetDiamond(int64_t value) { UpdateDiamond(value); }
  void UpdateDiamond(int64_t value);

  int ReviveCoins() const;
  int GetItemAmount(int id) const;
  int64_t GetResOrItemAmount(int id) const;
  // These set the count; they do not add to it.
  void UpdateItem(const TItem& item);
  void UpdateItemArr(const TItems& items);

  /// The main-line chapter reached, from 1.
  int Chapter() const { return _chapter; }
  /// Also selects it.
  void SetChapter(int chapter);

  bool IsAdFree() const { return _isAdFree; }
  void SetIsAdFree(bool isAdFree);

  /// Empty until the server has reported it.
  const std::optional<TDailyChallenge>& DailyChallenge() const { return _dailyChallenge; }
  void SetDailyChallenge(TDailyChallenge challenge);

  void UpdateAdvertisement(const TAdvertisement& record);
  void UpdateAdvertisementArr(const std::vector<TAdvertisement>& records);
  void UpdateExchangeStage(const TExchangeStage& stage);

  /// Ends every per-user storage key.
  std::string UID{kOfflineUid};
  int UidAbTest = 0;
  std::optional<TUserInfo> UserInfo;
  bool IsRegister = false;

  int Level = 1;
  /// Within the current level, which ends at `MaxExp`.
  int Exp = 0;
  int MaxExp = 0;
  int MaxEnergy = 0;

  // Kept for the lobby, and not stored.
  int ChapterSelected = 1;
  std::vector<int> ChapterRewardReceived;
  /// The tries left today.
  int GoldChallengeTimes = 0;
  int DailyChallengeBattleId = 0;

  std::vector<TAdvertisement> Advertisements;
  /// By exchange id.
  OrderedMap<int, TExchangeStage> ExchangeStages;

  // Each is called with the new value.
  ActionOf<int> OnExpChange;
  ActionOf<int> OnLevelChange;
  ActionOf<int> OnEnergyChange;
  ActionOf<int64_t> OnDiamondChange;
  ActionOf<int64_t> OnGoldCoinsChange;

 private:
  void SwitchAccount(const std::string& uid);
  void ForgetUnstoredState();
  void AnnounceAll();
  void TakeServerRecords(const TServerDataLogin& data);

  UserEnergy _energy{*this};
  UserLevel _level{*this};
  int64_t _goldCoins = 0;
  int64_t _diamond = 0;
  int _chapter = 1;
  bool _isAdFree = false;
  std::optional<TDailyChallenge> _dailyChallenge;
};

}  // namespace velmarsk
