/*
 * Turns contact with a fence into repeated damage. BodyColliderTrigger only records who is in
 * contact and whether contact lasts; the damage itself comes from OnUpdate, which counts dmgTime
 * down and strikes when it runs out.
 */
#include "Game/Fight/Fence/Fence.h"

#include <cstdint>
#include <string>

#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Fence/FenceBase.h"
#include "Game/Fight/Fence/FenceLogic.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

constexpr int kFenceTuning = 517;
constexpr float kPerTenThousand = 10000;

std::vector<std::string> FenceTuning() {
  return GameTool::ConvertStringTo1DArray1WithString(GameTool::DataConfigText(kFenceTuning));
}

}  // namespace

// Text with fewer than two parts, or parts that are not numbers, throws from here, so no
// half-configured fence exists.
Fence::Fence() : AttackValue(std::stoi(FenceTuning().at(0))), CDTime(std::stof(FenceTuning().at(1))) {}

void Fence::SetGameObject(Ref<GameObject> obj) {
  IFence::SetGameObject(obj);
  if (!obj) {
    return;
  }
  const Ref<FenceBase> view = obj->GetOrAddComponent<FenceBase>();
  _fenceLogic = view->UILogic<FenceLogic>();
  if (_fenceLogic) {
    // shared_from_this needs a fence already held by a shared_ptr, so this binding cannot move
    // into the constructor.
    _fenceLogic->fence = shared_from_this();
  }
}

void Fence::OnUpdate() {
  BodyColliderDmgUpdate();
}

void Fence::BodyColliderTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) {
  BodyColliderKeepOnceTrigger(target, inSide);
  BodyColliderKeepDmgTrigger(target, inSide);
}

void Fence::BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) {
  if (inSide) {
    colliderTarget = target;
  }
  // Leaving clears only this flag; the weak target stays and is replaced at the next contact.
  isColliderKeepDamaging = inSide;
}

void Fence::BodyColliderDmgUpdate() {
  if (!isColliderKeepDamaging) {
    return;
  }
  const std::shared_ptr<ICharacter> target = colliderTarget.lock();
  if (!target || !target->GetCharacterAttr()) {
    return;
  }
  // The countdown starts at 0, so the first update in contact strikes at once.
  dmgTime -= Time::Delta();
  if (dmgTime > 0) {
    return;
  }
  const float share = static_cast<float>(AttackValue) / kPerTenThousand;
  // With a share of 500 and 1234 health, 0.05 * 1234 = 61.7 becomes 61; with 19 health it becomes
  // 0.
  const auto amount = static_cast<int>(share * static_cast<float>(target->GetCharacterAttr()->GetNowHp()));
  target->DealDamage(amount, FightConst::FightTipType::NormalHurt);
  dmgTime = CDTime;
}

}  // namespace velmarsk
