#pragma once

#include <memory>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// The best win of one chapter at one difficulty, and the reward boxes that it has earned.
struct UserChallenge {
  static constexpr int kBoxCount = 3;
  // The states of a box.
  static constexpr int kLocked = 0;
  static constexpr int kClaimable = 1;
  static constexpr int kClaimed = 2;

  virtual ~UserChallenge() = default;
  /// Stores all records of this difficulty.
  virtual void Save() const = 0;

  /// The chapter.
  int TableId = 0;
  /// Per 10000 of the role's base health; 0 when never won.
  int MaxRemainHp = 0;
  std::vector<int> ReceivedBox = std::vector<int>(kBoxCount, kLocked);
};

template <class Record>
using ChapterRecords = OrderedMap<int, std::shared_ptr<Record>>;

/// Of a normal chapter.
struct UserMainLevel : UserChallenge {
  static ChapterRecords<UserMainLevel> Load();
  void Save() const override;

  RECORD_FIELDS(UserMainLevel, TableId, MaxRemainHp, ReceivedBox)
};

/// Of a hard chapter.
struct UserTalentChallenge : UserChallenge {
  static ChapterRecords<UserTalentChallenge> Load();
  void Save() const override;

  RECORD_FIELDS(UserTalentChallenge, TableId, MaxRemainHp, ReceivedBox)
};

/// The chapter records. They live on the device only.
class UserChallengeManager : public Singleton<UserChallengeManager> {
 public:
  /// The `diff` of a hard chapter.
  static constexpr int kHardDiff = 2;

  /// Replaces the records with the stored ones.
  void Load();

  // These make the record if the chapter has none, and do not store it.
  std::shared_ptr<UserMainLevel> GetUserMainLevel(int tableId);
  std::shared_ptr<UserTalentChallenge> GetUserTalentChallenge(int tableId);

  /// Reports a win with `nowHp` per 10000 left. Unless an earlier one was better, it opens the boxes that it reaches.
  void RecordRemainHp(int chapterId, int diff, int nowHp);

  ChapterRecords<UserMainLevel> UserMainLevels;
  ChapterRecords<UserTalentChallenge> UserTalentChallenges;
};

}  // namespace velmarsk
