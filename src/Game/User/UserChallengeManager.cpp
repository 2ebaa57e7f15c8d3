/*
 * Loads, mends and updates the chapter records of the two difficulties, which differ in their type
 * and storage key. Loading repairs the records in memory, and the repairs reach the storage with
 * the next Save. A win passes through RecordRemainHp, which picks or creates the record, to
 * RecordWin, which raises the best result, opens boxes and saves. Saving one record writes the
 * whole list of its difficulty from the manager's map, so a record outside that map is not stored.
 */
#include "Game/User/UserChallengeManager.h"

#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/StoredRecords.h"

namespace velmarsk {
namespace {

/// The tuning constant with the health that each box asks for.
constexpr int kBoxThresholdsConfig = 540;

// Brings the list to exactly kBoxCount valid states, which RecordWin relies on when it indexes it.
// Missing boxes become locked, surplus ones are cut off and odd states are clamped: {1, 7} becomes
// {1, 2, 0}.
void MendBoxes(UserChallenge& record, std::string_view key) {
  std::vector<int> boxes = record.ReceivedBox;
  boxes.resize(UserChallenge::kBoxCount, UserChallenge::kLocked);
  for (int& state : boxes) {
    state = std::clamp(state, UserChallenge::kLocked, UserChallenge::kClaimed);
  }
  if (boxes != record.ReceivedBox) {
    Log::Warning("the stored list {} has damaged boxes for chapter {}", key, record.TableId);
    record.ReceivedBox = std::move(boxes);
  }
}

template <class Record>
ChapterRecords<Record> LoadRecords(std::string_view key) {
  ChapterRecords<Record> records = StoredRecords::Load<Record>(key, &Record::TableId);
  for (const auto& [chapter, record] : records) {
    MendBoxes(*record, key);
    // A record of a chapter that the table does not know is logged but kept, so the next Save does
    // not lose it.
    if (record->MaxRemainHp < 0 || !Tables().TBPlayLevelMain.GetOrDefault(chapter)) {
      Log::Warning("the stored list {} has an odd record for chapter {}", key, chapter);
      record->MaxRemainHp = std::max(record->MaxRemainHp, 0);
    }
  }
  return records;
}

void RecordWin(UserChallenge& record, int remainHp) {
  // An equal result goes on, so a first win with 0 left is still checked against the thresholds
  // and saved.
  if (remainHp < record.MaxRemainHp) {
    return;
  }
  const cfg::DataConfig& config = Tables().TbDataConfig[kBoxThresholdsConfig];
  const std::vector<int> thresholds = GameTool::ConvertStringTo1DArray1(config.Value);
  record.MaxRemainHp = remainHp;
  for (int box = 0; box < UserChallenge::kBoxCount; ++box) {
    if (remainHp >= Tables().TbDataConfig.EntryOf(config, thresholds, box)) {
      // Taking the larger state keeps a claimed box claimed, so its reward cannot be collected
      // again after a better win. With thresholds of 3000, 6000 and 9000, a result of 6500 turns
      // {2, 0, 0} into {2, 1, 0}.
      record.ReceivedBox.at(box) = std::max(record.ReceivedBox.at(box), UserChallenge::kClaimable);
    }
  }
  record.Save();
}

}  // namespace

ChapterRecords<UserMainLevel> UserMainLevel::Load() {
  return LoadRecords<UserMainLevel>(LocalStorageId::USER_MAIN_LEVEL);
}

void UserMainLevel::Save() const {
  StoredRecords::Save(LocalStorageId::USER_MAIN_LEVEL, UserChallengeManager::Instance().UserMainLevels);
}

ChapterRecords<UserTalentChallenge> UserTalentChallenge::Load() {
  return LoadRecords<UserTalentChallenge>(LocalStorageId::USER_TALENT_CHALLENGE);
}

void UserTalentChallenge::Save() const {
  StoredRecords::Save(LocalStorageId::USER_TALENT_CHALLENGE, UserChallengeManager::Instance().UserTalentChallenges);
}

void UserChallengeManager::Load() {
  UserMainLevels = UserMainLevel::Load();
  UserTalentChallenges = UserTalentChallenge::Load();
}

std::shared_ptr<UserMainLevel> UserChallengeManager::GetUserMainLevel(int tableId) {
  return StoredRecords::GetOrAdd(UserMainLevels, &UserChallenge::TableId, tableId);
}

std::shared_ptr<UserTalentChallenge> UserChallengeManager::GetUserTalentChallenge(int tableId) {
  return StoredRecords::GetOrAdd(UserTalentChallenges, &UserChallenge::TableId, tableId);
}

void UserChallengeManager::RecordRemainHp(int chapterId, int diff, int nowHp) {
  // Every other value of diff counts as a normal chapter.
  if (diff == kHardDiff) {
    RecordWin(*GetUserTalentChallenge(chapterId), nowHp);
  } else {
    RecordWin(*GetUserMainLevel(chapterId), nowHp);
  }
}

}  // namespace velmarsk
