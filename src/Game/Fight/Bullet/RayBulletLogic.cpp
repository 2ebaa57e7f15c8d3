/*
 * Redraws a beam's line from the bullet to its target. While enabled, the logic hooks its update
 * into the view's update action; StartRay then lets points be written, and EndRay stops that and
 * clears them.
 */
#include "Game/Fight/Bullet/RayBulletLogic.h"

#include <cmath>

#include "Engine/Render/LineStrip.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Character/ICharacter.h"

namespace velmarsk {

void RayBulletLogic::OnBase() {
  LogicOf::OnBase();
}

void RayBulletLogic::OnEnabled() {
  LogicOf::OnEnabled();
  // The action is read, extended and written back, so handlers already on it stay.
  Action update = _view->OnUpdateAction();
  update += Action{this, &PauseLogic::OnUpdate};
  _view->SetOnUpdateAction(std::move(update));
}

void RayBulletLogic::OnDisabled() {
  LogicOf::OnDisabled();
  // Takes off the handler that OnEnabled added; otherwise enabling again would run the update
  // twice a frame.
  Action update = _view->OnUpdateAction();
  update -= Action{this, &PauseLogic::OnUpdate};
  _view->SetOnUpdateAction(std::move(update));
}

void RayBulletLogic::EndRay() {
  _isStartRay = false;
  if (_view->line) {
    _view->line->points.clear();
  }
}

void RayBulletLogic::Recycle() {
  if (_view->line) {
    _view->line->points.clear();
    _view->line->Object().SetActive(false);
  }
}

void RayBulletLogic::OnPauseUpdate() {
  LogicOf::OnPauseUpdate();
  UpdateLinePosition();
}

void RayBulletLogic::UpdateLinePosition() {
  const std::shared_ptr<AbstractBullet> bullet = OwnBullet.lock();
  if (!_isStartRay || !bullet || !bullet->FireEndTarget || !bullet->FireEndTarget->GetGameObject() || !_view->line) {
    return;
  }
  LineStrip& line = *_view->line;
  const Vec3 from = _view->Object().Position();
  const Vec3 to = bullet->FireEndTarget->GetGameObject()->Position();
  // A length of 10 gives 5 points, at t = 0, 0.25, 0.5, 0.75 and 1. Lengths up to 2 give fewer
  // than two points, so both ends are written directly, which also keeps count - 1 below from
  // being 0.
  const int count = static_cast<int>(std::ceil(glm::length(from - to) * 0.5f));
  if (count < 2) {
    line.points = {Vec2(from), Vec2(to)};
    return;
  }
  // Recycle hides the line's object, so it is shown again here.
  line.Object().SetActive(true);
  line.points.resize(count);
  for (int i = 0; i < count; ++i) {
    const float t = Clamp01(static_cast<float>(i) / static_cast<float>(count - 1));
    line.points[i] = Vec2(Lerp(from, to, t));
  }
}

}  // namespace velmarsk
