/*
 * Reads a spawn entry's rule columns from the table row it points to, and parses the numeric cells
 * of spawn tables. The readers follow CreateMonsterTable without a check, so it must be set before
 * any of them is called.
 */
#include "Game/Fight/Spawning/SpawningInfo.h"

#include "Data/Rows/BattleLevels.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Parse.h"

namespace velmarsk {
namespace {

constexpr int kNumberKeyStride = 1000;

}  // namespace

float ParseSpawningNumber(std::string_view text, std::string_view where) {
  try {
    return Parse<float>(text);
  } catch (const Error& error) {
    throw Error("{}: {}", where, error.what());
  }
}

// Row id 7 used by the level's third entry gives 7 + 3 * 1000 = 3007. Entries that share a row
// still get different keys, because ID differs per entry.
int SpawningInfo::NumberKey() const {
  return CreateMonsterTable->Id + ID * kNumberKeyStride;
}

const std::string& SpawningInfo::DropElement() const {
  return CreateMonsterTable->DropElement;
}

int SpawningInfo::GenerateProbability() const {
  return CreateMonsterTable->OperatePro;
}

int SpawningInfo::GenerateSpeed() const {
  return CreateMonsterTable->Speed;
}

const std::string& SpawningInfo::GenerateAnchor() const {
  return CreateMonsterTable->Anchor;
}

int SpawningInfo::MonsterNum() const {
  return CreateMonsterTable->MonsterNum;
}

velmarsk::GeneratePosType SpawningInfo::GeneratePosType() const {
  return static_cast<velmarsk::GeneratePosType>(CreateMonsterTable->PositionType);
}

const std::string& SpawningInfo::GeneratePosPara() const {
  return CreateMonsterTable->PositionParam;
}

int SpawningInfo::MoveType() const {
  return CreateMonsterTable->Move;
}

int SpawningInfo::MovePara() const {
  return CreateMonsterTable->MoveParam;
}

}  // namespace velmarsk
