#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/Data/BuffIdEnum.h"

// The records that the game server sends. A member's name is its JSON key, so saves and the server depend on every
// spelling. A member of type Json is handed on unread.
namespace velmarsk {

// Login and account

struct TServerDataLogin {
  /// The JSON text of a TUserInfo.
  std::string userInfo;
  int64_t power = 0;
  std::string gameUid;
  int64_t systemZeroTime = 0;
  int64_t regTime = 0;
  /// Unix seconds.
  int64_t serverTime = 0;
  std::string deviceId;
  bool isRegister = false;
  int level = 0;
  int exp = 0;
  Json energy;
  int k = 0;
  int registk = 0;
  int currk = 0;
  int uidABTest = 0;
  int64_t lastLoginTime = 0;
  int64_t serverBeginTime = 0;
  /// A TSignIn.
  Json signIn;
  Json residentQuest;
  /// A list of TAchieve; null when the login lacks it.
  Json achieves;
  std::vector<Json> talents;
  Json resource;
  std::vector<Json> items;
  /// Each a TUserEquip.
  std::vector<Json> userEquips;
  /// A TEquipLineup.
  Json equipLineup;
  std::vector<Json> buffs;
  /// Each a TAdvertisement. None leaves the player's records as they are, while an empty list clears them.
  std::optional<std::vector<Json>> advertisements;
  /// Each a TExchangeStage.
  std::vector<Json> exchangeStages;

  RECORD_FIELDS(TServerDataLogin, userInfo, power, gameUid, systemZeroTime, regTime, serverTime, deviceId, isRegister,
                level, exp, energy, k, registk, currk, uidABTest, lastLoginTime, serverBeginTime, signIn, residentQuest,
                achieves, talents, resource, items, userEquips, equipLineup, buffs, advertisements, exchangeStages)
};

struct TUserInfo {
  std::string name;
  std::string headUrl;
  int skin = 0;
  int headFrame = 0;
  Json equips;
  int title = 0;
  int headId = 0;

  RECORD_FIELDS(TUserInfo, name, headUrl, skin, headFrame, equips, title, headId)
};

// Resources, items and rewards

struct TResource {
  int64_t amount = 0;
  /// A ResourceType.
  int rid = 0;

  RECORD_FIELDS(TResource, amount, rid)
};

struct TResources {
  std::vector<TResource> resources;

  RECORD_FIELDS(TResources, resources)
};

struct TItem {
  int itemId = 0;
  int amount = 0;

  bool operator==(const TItem&) const = default;

  RECORD_FIELDS(TItem, itemId, amount)
};

struct TItems {
  std::vector<TItem> items;

  RECORD_FIELDS(TItems, items)
};

struct TReward {
  /// Amounts by ResourceType.
  OrderedMap<int, int> resource;
  /// An id may appear more than once.
  std::vector<TItem> items;

  RECORD_FIELDS(TReward, resource, items)
};

// Equipment

struct TUserEquip {
  std::string equipUUID;
  int equipId = 0;
  int lv = 0;

  RECORD_FIELDS(TUserEquip, equipUUID, equipId, lv)
};

struct TEquipLineup {
  /// The UUIDs of the worn pieces.
  std::vector<std::string> equipLineup;

  RECORD_FIELDS(TEquipLineup, equipLineup)
};

struct TEquipCompound {
  std::optional<TUserEquip> userEquip;
  std::vector<std::string> costEquips;
  std::optional<TEquipLineup> equipLineup;

  RECORD_FIELDS(TEquipCompound, userEquip, costEquips, equipLineup)
};

// Buffs and talents

struct TBuff {
  int val = 0;
  BuffIdEnum id{};

  RECORD_FIELDS(TBuff, val, id)
};

struct TBuffs {
  std::vector<TBuff> buffs;

  RECORD_FIELDS(TBuffs, buffs)
};

struct TTalent {
  int type = 0;
  int row = 0;

  RECORD_FIELDS(TTalent, type, row)
};

// Tasks, achievements and sign-in

struct TQuestElement {
  int id = 0;
  int status = 0;
  int progress = 0;

  RECORD_FIELDS(TQuestElement, id, status, progress)
};

struct TAccumulate {
  int type = 0;
  int progress = 0;
  std::vector<int> received;

  RECORD_FIELDS(TAccumulate, type, progress, received)
};

struct TDailyWeeklyData {
  TAccumulate accumulate;
  std::vector<TQuestElement> quest;

  RECORD_FIELDS(TDailyWeeklyData, accumulate, quest)
};

struct TAchieve {
  int type = 0;
  int id = 0;
  int progress = 0;
  /// 1: the reward is ready.
  int status = 0;

  RECORD_FIELDS(TAchieve, type, id, progress, status)
};

struct TSignIn {
  int64_t startTime = 0;
  int64_t signInTime = 0;
  int periodSignInNum = 0;
  std::vector<int> periodReceivedReward;
  int periodRewardLoopNum = 0;
  int totalSignInNum = 0;
  int totalRewardProgress = 0;
  std::vector<int> totalReceivedReward;
  int totalRewardLoopNum = 0;

  RECORD_FIELDS(TSignIn, startTime, signInTime, periodSignInNum, periodReceivedReward, periodRewardLoopNum,
                totalSignInNum, totalRewardProgress, totalReceivedReward, totalRewardLoopNum)
};

// Activities

struct TRewardXml {
  std::string weight;
  std::string id;
  std::string type;
  std::string content;

  RECORD_FIELDS(TRewardXml, weight, id, type, content)
};

/// One goal of an activity.
struct TATarget {
  int maxLevel = 0;
  int preId = 0;
  float num = 0;
  int guideId = 0;
  int showDay = 0;
  int targetType = 0;
  int type = 0;
  double target1 = 0;
  std::string target2;
  float target = 0;
  int minLevel = 0;
  int rewardId = 0;
  int daily = 0;
  std::string targetTypeTitle;
  TRewardXml rewardXml;
  int id = 0;
  int page = 0;
  int state = 0;
  int day = 0;
  int bpPoint = 0;
  std::string desc;

  RECORD_FIELDS(TATarget, maxLevel, preId, num, guideId, showDay, targetType, type, target1, target2, target, minLevel,
                rewardId, daily, targetTypeTitle, rewardXml, id, page, state, day, bpPoint, desc)
};

struct TServerActivityData {
  std::string para1;
  std::string para2;
  std::string para3;
  Json extra;
  std::vector<TATarget> atarget;
  int today = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  int type = 0;
  int id = 0;

  RECORD_FIELDS(TServerActivityData, para1, para2, para3, extra, atarget, today, beginTime, endTime, type, id)
};

/// Progress of goal `tid` of activity `aid`.
struct TATargetResponse {
  int aid = 0;
  int tid = 0;
  int num = 0;
  int state = 0;

  RECORD_FIELDS(TATargetResponse, aid, tid, num, state)
};

// Ads, mail, battles, challenges and exchanges

/// How often one ad reward was taken. `type` and `key` together say which.
struct TAdvertisement {
  int type = 0;
  int key = 0;
  int frequency = 0;
  int64_t receiveTime = 0;

  RECORD_FIELDS(TAdvertisement, type, key, frequency, receiveTime)
};

struct TAdvertisements {
  std::vector<TAdvertisement> advertisements;

  RECORD_FIELDS(TAdvertisements, advertisements)
};

struct TMailData {
  std::string reportId;
  std::string fromUser;
  std::string title;
  std::string fromUserInfo;
  std::string content;
  int rewardStatus = 0;
  int64_t sendTime = 0;
  std::string toUser;
  int mailType = 0;
  int rewardId = 0;
  std::string toUserInfo;
  int reward_limit = 0;
  int isFavorites = 0;
  int xmlId = 0;
  std::string id;
  int status = 0;

  RECORD_FIELDS(TMailData, reportId, fromUser, title, fromUserInfo, content, rewardStatus, sendTime, toUser, mailType,
                rewardId, toUserInfo, reward_limit, isFavorites, xmlId, id, status)
};

struct TMailList {
  std::vector<TMailData> mails;
  int mailType = 0;
  int count = 0;

  RECORD_FIELDS(TMailList, mails, mailType, count)
};

struct TBattleLevelMainInfo {
  int battleId = 0;
  std::vector<int> levelReward;

  RECORD_FIELDS(TBattleLevelMainInfo, battleId, levelReward)
};

struct TBattleLevelMainGet {
  std::optional<TBattleLevelMainInfo> battleLevelMain;

  RECORD_FIELDS(TBattleLevelMainGet, battleLevelMain)
};

struct TDailyChallenge {
  int MaxPassDiff = 0;
  std::vector<int> ReceivedReward;

  RECORD_FIELDS(TDailyChallenge, MaxPassDiff, ReceivedReward)
};

struct TExchangeStage {
  int exchangeId = 0;
  int64_t buyTime = 0;
  std::vector<int> receiveReward;

  RECORD_FIELDS(TExchangeStage, exchangeId, buyTime, receiveReward)
};

}  // namespace velmarsk
