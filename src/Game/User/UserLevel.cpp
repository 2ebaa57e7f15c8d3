/*
 * Settles earned experience at once and lets the shown level and bar catch up afterwards. Set and
 * SetTotal turn their input into a target. Advance then runs the bar either to the end of the
 * level shown, after which LevelUp opens a window whose closing calls Advance again, or to the
 * target's own experience, which ends the climb. Storage and the energy reward are thus done
 * before the bar moves.
 */
#include "Game/User/UserLevel.h"

#include "Core/Storage/LocalStorage.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kEnergyPerLevel = 5;
constexpr float kBarSeconds = 0.5f;

int LastLevel() {
  return Tables().TbPlayerLevel.DataList().back().LevelID;
}

int NeedExp(int level) {
  return Tables().TbPlayerLevel[level].NeedExp;
}

}  // namespace

void UserLevel::Load() {
  _bar.Kill();
  _target.reset();
  _user.Level = LocalStorage::GetClamped(LocalStorageId::LEVEL, kPerUser, 1, 1, LastLevel());
  _user.MaxExp = NeedExp(_user.Level);
  _user.Exp = LocalStorage::GetClamped(LocalStorageId::EXP, kPerUser, 0, 0, _user.MaxExp);
}

void UserLevel::Set(int level, int exp) {
  // With the bar at 40 on its way to 70, a caller that gains 10 passes 50; the difference of 10
  // goes on the target, which becomes 80.
  if (_target && level == _user.Level && exp >= _user.Exp) {
    SetTotal(_target->level, SaturatingAdd(_target->exp, exp - _user.Exp));
  } else {
    SetTotal(level, exp);
  }
}

void UserLevel::SetTotal(int level, int exp) {
  // Measured from the last target and not from the level shown, so a total reported again during
  // the climb does not pay its energy twice.
  const int earnedLevel = _target ? _target->level : _user.Level;
  const Progress total = CarryOver({level, exp});
  _target = {std::max(total.level, earnedLevel), total.exp};

  LocalStorage::SetStorage(LocalStorageId::EXP, total.exp, kPerUser);
  if (total.level > earnedLevel) {
    LocalStorage::SetStorage(LocalStorageId::LEVEL, total.level, kPerUser);
    _user.UpdateEnergy(_user.Energy() + kEnergyPerLevel * (total.level - earnedLevel));
  }
  if (!UIManager::Instance().IsOpen(UIDataInfo::PlayerLevelUpPop)) {  // Otherwise its closing goes on.
    Advance();
  }
}

UserLevel::Progress UserLevel::CarryOver(Progress progress) {
  int level = std::clamp(progress.level, 1, LastLevel());
  int exp = std::max(progress.exp, 0);
  // If levels 1, 2 and 3 need 100, 150 and 200, {1, 270} becomes {3, 20}.
  while (level < LastLevel() && exp >= NeedExp(level)) {
    exp -= NeedExp(level);
    ++level;
  }
  return {level, std::min(exp, NeedExp(level))};
}

void UserLevel::Advance() {
  if (!_target) {  // The account changed while a level-up window was open.
    return;
  }
  if (_target->level > _user.Level) {
    RunBarTo(_user.MaxExp, {this, &UserLevel::LevelUp});
  } else {
    RunBarTo(_target->exp, {this, [this] { _target.reset(); }});
  }
}

void UserLevel::RunBarTo(int exp, const Action& then) {
  const auto get = [this] { return static_cast<float>(_user.Exp); };
  const auto set = [this](float value) { ShowExp(RoundToInt(value)); };
  _bar.Kill();
  _bar = Tween::Value(this, get, set, static_cast<float>(exp), kBarSeconds).OnComplete(then);
}

void UserLevel::ShowExp(int exp) {
  _user.Exp = exp;
  _user.OnExpChange.CallGuarded("experience", exp);
}

void UserLevel::LevelUp() {
  // MaxExp moves before ShowExp calls the handlers, so they see the new level's limit next to the
  // 0.
  _user.MaxExp = NeedExp(++_user.Level);
  ShowExp(0);
  if (UIManager& windows = UIManager::Instance(); windows.DisAble) {
    Advance();
  } else {
    windows.OpenUI(UIDataInfo::PlayerLevelUpPop, {this, &UserLevel::Advance}, {_user.Level});
  }
  _user.OnLevelChange(_user.Level);
}

}  // namespace velmarsk
