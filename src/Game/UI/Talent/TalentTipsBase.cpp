#include "Game/UI/Talent/TalentTipsBase.h"

#include "Engine/Scene/RectTransform.h"

namespace velmarsk {

void TalentTipsBase::AimTail(float worldY) const {
  // The rounded corners of the body leave no edge for the tail to sit on.
  constexpr float kCorner = 40;
  const Rect body = _target->GetRect().Local();
  const float lowest = _target->Position().y + body.min.y + kCorner;
  const float highest = _target->Position().y + body.max.y - kCorner;
  Tail->SetPosition(Vec2(Tail->Position().x, std::clamp(worldY, lowest, highest)));
}

}  // namespace velmarsk
