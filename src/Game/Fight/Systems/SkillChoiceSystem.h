#pragma once

#include <memory>
#include <vector>

#include "Game/Fight/IFightSystem.h"

namespace cfg {
struct BattleSkillNew;
}

namespace velmarsk {

/// One skill offered at a level-up. The player may lock it so that it survives into the next level-up; once taken it
/// stays taken.
class BattleSkillChoiceOption {
 public:
  BattleSkillChoiceOption(int id, int weight) : _id(id), _weight(weight) {}

  /// The row of TbBattleSkillNew.
  int Id() const { return _id; }
  /// Its chance in the draw.
  int Weight() const { return _weight; }

  bool IsLock = false;
  bool IsSold = false;

 private:
  int _id;
  int _weight;
};

/// The level-up choice of one battle: the three offers on screen, which skills may be offered, the weighted draw that
/// fills free positions, and whether the take-all offer is spent. The choice window reaches it through FightManager.
class SkillChoiceSystem : public IFightSystem {
 public:
  using OptionList = std::vector<std::shared_ptr<BattleSkillChoiceOption>>;

  /// Offers on screen at once.
  static constexpr int MaxSkillNum = 3;

  explicit SkillChoiceSystem(FightManager& manager);

  /// Empties the offers and ends the callbacks that the battle's choice owns.
  void Release() override;

  /// Draws new offers for every position that is taken or not locked, and gives the list with the number of positions
  /// that were due; with none due the list stays as it was. The first call of a battle fills all positions.
  const OptionList& RefreshCanSelectSkillOptions(int& refreshNum);
  /// Up to `refreshNum` different eligible skills drawn by weight; all of them in table order when there are no more.
  OptionList GetAllSkillOptionsNew(int refreshNum) const;
  /// Every eligible skill in table order.
  OptionList GetAllSkillOptions() const;
  /// Whether a refresh may replace the offer.
  static bool CanRefreshOp(const BattleSkillChoiceOption& option) { return option.IsSold || !option.IsLock; }
  /// Whether the skill may be offered now. A CommonSkill never is, nor a skill whose conditions are malformed.
  bool CheckCondition(const cfg::BattleSkillNew* row) const;
  /// The weapon type of the equipment that the role starts with when nothing is worn.
  static int GetDefaultWeaponType();

  /// The first offer of that skill. The same skill can sit in two positions, so the window marks by position.
  void MackSoldSkillOption(int skillId);
  void SetSkillOptionLock(int skillId, bool isLock);
  /// Nothing for a position out of range.
  void MackSoldSkillOptionAt(int position);
  void SetSkillOptionLockAt(int position, bool isLock);
  void UnlockAllSkillOption();

  const OptionList& Options() const { return _currentSkillOptions; }
  /// Owner for the rewards of the choice's ads, which must not arrive in a battle that is over.
  Lifetime BattleLife() const { return _battle.get(); }

  /// The take-all offer has been used in this battle.
  bool IsGetAllSkillAdSuc = false;

 private:
  bool PassesCondition(const cfg::BattleSkillNew& row, int kind, int value) const;

  OptionList _currentSkillOptions;
  std::unique_ptr<Tracked> _battle = std::make_unique<Tracked>();
};

}  // namespace velmarsk
