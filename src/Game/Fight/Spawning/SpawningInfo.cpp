#include "Game/Fight/Spawning/SpawningInfo.h"

#include <charconv>

#include "Data/Rows/BattleLevels.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

constexpr int kNumberKeyStride = 1000;

}  // namespace

float ParseSpawningNumber(std::string_view text, std::string_view where) {
  const std::string_view trimmed = Trim(text);
  float value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
    throw Error("{}: \"{}\" is not a number", where, text);
  }
  return value;
}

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
