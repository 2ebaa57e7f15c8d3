#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cfg {
struct BattleCreateMonster;
}

namespace velmarsk {

/// What a spawn entry makes: monsters of a group, or a pickup.
enum class SpawningType { Monster = 1, Element = 2 };
enum class MonsterType { Normal = 1, Boss = 2 };
/// Where around its origin an entry places its units.
enum class GeneratePosType { Annulus = 1, Rect = 2, Point = 3 };

/// One entry of one round: due at a second of the round and active for a number of one-second ticks.
struct SpawningInfo {
  // The rule's columns.
  int NumberKey() const;
  const std::string& DropElement() const;
  int GenerateProbability() const;
  int GenerateSpeed() const;
  const std::string& GenerateAnchor() const;
  int MonsterNum() const;
  velmarsk::GeneratePosType GeneratePosType() const;
  const std::string& GeneratePosPara() const;
  int MoveType() const;
  int MovePara() const;

  /// Of the round.
  int SpawningTime = 0;
  /// Counts the entries of the whole level, from 1, in reading order.
  int ID = 0;
  velmarsk::MonsterType MonsterType = velmarsk::MonsterType::Normal;
  /// Owned by the tables.
  const cfg::BattleCreateMonster* CreateMonsterTable = nullptr;
  /// One-second ticks.
  int Duration = 0;
  float HpFix = 1;
  float AttackFix = 1;
  velmarsk::SpawningType SpawningType = velmarsk::SpawningType::Monster;
  /// The monster group or the element.
  int SpawningId = 0;
  /// Ticks processed.
  int Counter = 0;
};

/// One round: its entries by time.
struct SpawningGroupInfo {
  int ID = 0;
  /// Seconds.
  int Time = 0;
  std::vector<std::shared_ptr<SpawningInfo>> SpawningInfos;
};

/// A whole cell of a spawn table as a number, such as "1.5" or " 20 "; throws, naming `where`, for anything else.
float ParseSpawningNumber(std::string_view text, std::string_view where);

/// Which unit of which tick.
struct SpawningSerial {
  int StartCounter = 0;
  int Nth = 0;
};

}  // namespace velmarsk
