#pragma once

#include <limits>
#include <map>
#include <optional>

#include "Engine/Base/Registry.h"
#include "Game/Data/ServerDataDefine.h"

namespace cfg {
struct PlayerTalent;
}

namespace velmarsk {

/// The talent tree. Every row has a main talent, and a band of rows has an extra one beside it. Each kind is unlocked
/// from the lowest row up, so its whole progress is the row that comes next.
class TalentController : public Singleton<TalentController> {
 public:
  // The kinds, as in a talent's `Type`.
  static constexpr int kMain = 1;
  static constexpr int kExtra = 2;
  /// The current row of a kind that has nothing left to unlock.
  static constexpr int kFinished = std::numeric_limits<int>::max();

  static constexpr int MainTalentId(int row) { return 10000 + row; }

  /// Starts over from the table and the save.
  void Init();
  /// Unlocks the kind's current row; the caller has tested level and cost. A main talent takes its gold and gives its
  /// buff, an extra one does neither. Raises TALENT_UNLOCK with the id of the row's main talent and the kind.
  void UnlockTalent(int kind);
  /// Whether the talent is the next of its kind, and the player has the level and can pay.
  bool IsShowRedDot(int talentId) const;

  /// By row.
  std::map<int, const cfg::PlayerTalent*> ExtraTalent;
  // Type 1 is the main kind and type 2 the extra one.
  int CurType1Row = 0;
  int MaxType1Row = 0;
  int MaxType2Row = 0;
  int CurType2Row = 0;
  int MinType2Row = 0;
  // The last ones unlocked.
  std::optional<TTalent> Type1Talent;
  std::optional<TTalent> Type2Talent;

 private:
  void ReadTable();
  void UnlockMain(int row);
  void UnlockExtra(int kind, int row);
};

}  // namespace velmarsk
