/*
 * Switches a toggle and keeps its group, if there is an enabled one, to a single toggle that is
 * on. SetOn gathers the others that are on, changes its own state and then calls itself on each of
 * them.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

Ref<ToggleGroup> Toggle::Group() const {
  const Ref<ToggleGroup> group = Object().GetComponentInParent<ToggleGroup>();
  return group && group->IsEnabled() ? group : nullptr;
}

std::vector<Ref<Toggle>> Toggle::OthersThatAreOn() const {
  const Ref<ToggleGroup> group = Group();
  if (!group) {
    return {};
  }
  std::vector<Ref<Toggle>> others = group->Object().GetComponentsInChildren<Toggle>(Inactive::Include);
  // A toggle below a nearer group of its own is found here too, but it answers to that group and
  // is left out.
  std::erase_if(others,
                [&](Ref<Toggle> other) { return other.Get() == this || !other->_isOn || other->Group() != group; });
  return others;
}

void Toggle::SetOn(bool on) {
  if (on == _isOn) {
    return;
  }
  const std::vector<Ref<Toggle>> others = OthersThatAreOn();
  if (!on && others.empty() && Group() && !Group()->allowNone) {
    return;
  }

  // This must come before the others go off: their SetOn(false) looks for another toggle that is
  // on, and without this one a group that forbids none would refuse.
  _isOn = on;
  ShowState();
  for (const Ref<Toggle> other : others) {
    if (on && other) {
      other->SetOn(false);
    }
  }
  // A handler of the other toggle may have switched this one back, and that has been reported already.
  if (_isOn == on) {
    onChanged.Raise(on);
  }
}

void Toggle::ShowState() const {
  if (_onLook) {
    _onLook->SetActive(_isOn);
  }
  if (_offLook) {
    _offLook->SetActive(!_isOn);
  }
}

}  // namespace velmarsk
