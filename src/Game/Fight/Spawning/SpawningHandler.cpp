/*
 * Decides whether an entry acts on this tick and where its monsters or pickups appear.
 * CheckSpawningCondition answers whether to skip. Spawning() then takes the anchor once, adds a
 * fresh offset for each unit, corrects the point against the map and passes it to the overload
 * that makes a monster or a pickup. The position texts of the rule are parsed at each use, and a
 * malformed one throws an error that names the rule.
 */
#include "Game/Fight/Spawning/SpawningHandler.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Data/Rows/BattleLevels.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Game/Fight/Drop/DropElementFactory.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/FightPointTools.h"
#include "Game/Fight/Spawning/MonsterHandler.h"
#include "Game/Fight/Systems/SpawningSystem.h"

namespace velmarsk {
namespace {

// OperatePro is a chance per 10000 to skip; from 10000 on nothing is drawn.
constexpr int kChanceScale = 10000;
constexpr std::string_view kFollowsRole = "1";

// Numbers are separated by bars: "5|8" gives 5 and 8. The rule's id goes along for the error
// message.
std::vector<float> ParseFloats(std::string_view text, const SpawningInfo& info) {
  const std::string where = fmt::format("TbBattleCreateMonster {} PositionParam", info.CreateMonsterTable->Id);
  std::vector<float> values;
  for (const std::string_view part : Split(text, '|')) {
    values.push_back(ParseSpawningNumber(part, where));
  }
  return values;
}

/// The anchor: on each axis marked "1" the role's coordinate, else 0.
Vec2 Origin(const SpawningInfo& info) {
  const std::vector<std::string_view> parts = Split(info.GenerateAnchor(), '|');
  if (parts.size() < 2) {
    throw Error("the spawn rule {} has the anchor '{}', not x|y", info.CreateMonsterTable->Id, info.GenerateAnchor());
  }
  const Vec3 role = FightManager::Instance().GetRolePos();
  // With the role at (30, -4), the anchor "1|0" gives (30, 0). Any text other than exactly "1"
  // counts as 0.
  return {parts[0] == kFollowsRole ? role.x : 0.0f, parts[1] == kFollowsRole ? role.y : 0.0f};
}

Vec2 Offset(const SpawningInfo& info) {
  switch (info.GeneratePosType()) {
    case GeneratePosType::Annulus: {
      const std::vector<float> radii = ParseFloats(info.GeneratePosPara(), info);
      if (radii.size() < 2) {
        throw Error("the spawn rule {} names no ring in '{}'", info.CreateMonsterTable->Id, info.GeneratePosPara());
      }
      return FightPointTools::GetRandomPosInCircle(radii[0], radii[1]);
    }
    case GeneratePosType::Rect: {
      std::vector<std::vector<float>> rects;
      // Commas separate rectangles and bars their numbers: "0|0|10|10,20|0|30|10" holds two.
      for (const std::string_view part : Split(info.GeneratePosPara(), ',')) {
        rects.push_back(ParseFloats(part, info));
      }
      if (rects.empty()) {
        throw Error("the spawn rule {} names no rectangle", info.CreateMonsterTable->Id);
      }
      // The rectangles are drawn with equal chance whatever their size, so a small one is filled
      // more densely than a large one.
      const std::vector<float>& rect = rects[Random::Shared().Range(0, static_cast<int>(rects.size()))];
      if (rect.size() < 4) {
        throw Error("the spawn rule {} has a rectangle of {} numbers", info.CreateMonsterTable->Id, rect.size());
      }
      return FightPointTools::GetRandomPosInRect(rect[0], rect[1], rect[2], rect[3]);
    }
    case GeneratePosType::Point: {
      const std::vector<float> point = ParseFloats(info.GeneratePosPara(), info);
      if (point.size() < 2) {
        throw Error("the spawn rule {} names no point in '{}'", info.CreateMonsterTable->Id, info.GeneratePosPara());
      }
      return {point[0], point[1]};
    }
  }
  // With no known position type the unit appears at the anchor itself.
  return Vec2(0);
}

}  // namespace

// True means that this tick makes nothing.
bool SpawningHandler::CheckSpawningCondition() {
  // A boss entry acts on its first tick only, so a skip by chance would leave its round waiting for ever.
  const int chance = _info->GenerateProbability();
  // A chance of 2500 skips about one tick in four; a chance of 0 skips none.
  if (_info->MonsterType != MonsterType::Boss && chance < kChanceScale &&
      Random::Shared().Range(0, kChanceScale) < chance) {
    return true;
  }
  const int speed = _info->GenerateSpeed();
  // A speed of 0 acts at counter 0 only, and is handled apart because the remainder below would
  // divide by zero. A speed of 3 acts at 0, 3, 6 and so on.
  if (speed == 0) {
    return _info->Counter != 0;
  }
  return _info->Counter % speed != 0;
}

void SpawningHandler::Spawning() {
  // Read once before the loop, so the whole batch is placed around the same spot.
  const Vec2 origin = Origin(*_info);
  const Rect map = _system.GetMapRect();
  for (int i = 0; i < _info->MonsterNum(); ++i) {
    // The offset is drawn anew for each unit, so a ring or a rectangle scatters the batch, while a
    // point puts them all in one place.
    const Vec2 position = FightPointTools::GetCorrectionPos(map, origin + Offset(*_info), origin);
    Spawning(SpawningSerial{.StartCounter = _info->Counter, .Nth = i}, Vec3(position, 0));
  }
}

MonsterSpawningHandler::MonsterSpawningHandler(SpawningSystem& system, std::shared_ptr<SpawningInfo> info)
    : SpawningHandler(system, std::move(info)),
      _monsterHandler(system.GetMonsterFactory().CreateMonsterHandler(system, _info->MonsterType)) {
  _monsterHandler->AddSpawningInfo(_info);
}

void MonsterSpawningHandler::Spawning(SpawningSerial serial, Vec3 position) {
  _monsterHandler->Handler(serial, position);
}

bool MonsterSpawningHandler::IsFinished() {
  return _monsterHandler->IsFinished();
}

int MonsterSpawningHandler::GetPriority() {
  return _monsterHandler->GetPriority();
}

void MonsterSpawningHandler::Release() {
  _monsterHandler->Release();
}

void ElementSpawningHandler::Spawning(SpawningSerial /*serial*/, Vec3 position) {
  // For a pickup the entry's SpawningId names the drop item, where a monster entry uses it for the
  // monster.
  Factory::GetDropElementFactory().CreateDropItem(_info->SpawningId, Vec3(position.x, position.y, 0));
}

bool ElementSpawningHandler::IsFinished() {
  // A pickup entry runs by the same counter as a normal monster entry, while a boss entry is
  // finished at once.
  return _info->Counter >= _info->Duration;
}

}  // namespace velmarsk
