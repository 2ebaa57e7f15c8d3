#pragma once

#include <optional>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/Registry.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

/// The level and the experience within it, as the server reports them.
struct TLevelExp {
  int level = 0;
  int exp = 0;

  RECORD_FIELDS(TLevelExp, level, exp)
};

/// What the end of a battle pays, kept apart from the result window that shows it: the gold, the chapter and the
/// records are settled at once; the experience, the new chapter's window and "WinChapter" wait for the way home, which
/// pays them once, whichever way it is taken.
class BattleSettlement : public Singleton<BattleSettlement> {
 public:
  /// What the result window shows of a settled battle.
  struct Outcome {
    bool isWin = false;
    /// The chapter's row of TBPlayLevelMain; none for a battle that is no chapter, such as a challenge.
    int tableId = 0;
    bool hasChapter = false;
    int levelId = 0;
    /// The chapter's reward and its experience; without a chapter, the battle's gold if it has any.
    std::vector<ItemPropData> rewards;
    /// Seconds.
    int useTime = 0;
    int bestTime = 0;
    int killed = 0;
  };

  /// Settles the battle that FightManager describes, on the device. Throws for a chapter row whose rewards do not read.
  Outcome SettleClient(bool isWin);
  /// Waits with the server's totals of level and experience for the way home; with `newChapter` that way opens the
  /// chapter `tableId` names and stores "WinChapter".
  void SettleServer(int tableId, bool newChapter, std::optional<TLevelExp> levelExp);
  /// Stores "BattleChapter", "Survival" and "BestTime{0}", and gives the best time.
  static int RecordProgress(int tableId, int levelId, int useTime);

  /// Whether a way home still has something to pay.
  bool HasPending() const { return _pending.has_value(); }
  /// The battle's and the reward's gold once more, then the way home with twice the experience; false when the way
  /// home has been paid already.
  bool PayDouble();
  /// Pays the experience `times` over, opens the new chapter's window and stores "WinChapter"; false when done already.
  bool PayHome(int times = 1);

  /// The gold of the battle and of the reward, as paid once.
  int64_t Gold() const { return _gold; }

 private:
  struct Pending {
    int tableId = 0;
    bool newChapter = false;
    /// Experience earned here, added to the player's.
    int exp = 0;
    /// The server's totals, which replace the player's.
    std::optional<TLevelExp> levelExp;
  };

  static void RecordRemainHp(int tableId, int diff);

  std::optional<Pending> _pending;
  int64_t _gold = 0;
};

}  // namespace velmarsk
