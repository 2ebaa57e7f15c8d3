#pragma once

namespace velmarsk {

/// A skill drawn for the chest's choice, with its chance.
class BattleSelectSkillOption {
 public:
  BattleSelectSkillOption(int id, int weight) : Id(id), _weight(weight) {}

  int Weight() const { return _weight; }

  int Id = 0;

 private:
  int _weight = 0;
};

}  // namespace velmarsk
