/*
 * Keeps an arrow for each reported drop and moves it within the guide's area. The
 * InitGuideDropItem event creates the arrow and files it under the drop's instance id. Each update
 * then removes arrows whose drop is gone or inactive, hides those whose drop is in view, and
 * places and turns the rest. GuideBoxItem receives the picture and the direction through two
 * actions on its view, which its OnBase sets.
 */
#include "Game/UI/BattleGuide/BoxGuide.h"

#include <cmath>
#include <numbers>

#include "Core/Event/EventCenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"

namespace velmarsk {
namespace {

constexpr float kShortest = 0.00001f;

/// The drop's own picture: its "Icon", else its first sprite, which may be a glow beneath it.
Ref<SpriteRenderer> DropRenderer(GameObject& drop) {
  if (const Ref<GameObject> icon = drop.Find("Icon")) {
    if (const Ref<SpriteRenderer> renderer = icon->GetComponent<SpriteRenderer>()) {
      return renderer;
    }
  }
  return drop.GetComponentInChildren<SpriteRenderer>(Inactive::Include);
}

}  // namespace

void BoxGuideBase::OnAwake() {
  ComponentBase::OnAwake();
  RectTransform = Ref<GameObject>(Object());
}

void BoxGuide::OnBase() {
  _view->SetOnUpdateAction({this, &BoxGuide::OnUpdate});
  _camera = Camera::Main();
  EventCenter::Instance().On<Ref<GameObject>>(EventId::InitGuideDropItem, {this, &BoxGuide::OnInitGuideDropItem});
}

// Ends the subscription made in OnBase, so that the event no longer calls this object.
void BoxGuide::OnDestroyed() {
  EventCenter::Instance().Off<Ref<GameObject>>(EventId::InitGuideDropItem, {this, &BoxGuide::OnInitGuideDropItem});
}

void BoxGuide::OnInitGuideDropItem(Ref<GameObject> drop) {
  if (!drop) {
    return;
  }
  // A pooled drop comes back as the same object: its old arrow points at where it lay before.
  Forget(drop->InstanceId());
  const Ref<GuideBoxItemBase> tip = Instantiate(_view->GuideItemPrefab, Ref<GameObject>(_view->Object()));
  tip->Object().SetActive(true);
  Place(*drop, *tip);
  const Ref<SpriteRenderer> renderer = DropRenderer(*drop);
  tip->OnInitView(renderer ? renderer->sprite : AssetPtr<Sprite>());
  Turn(*drop, *tip);
  _rendererDict[drop->InstanceId()] = renderer;
  _tipDict[drop->InstanceId()] = {drop, renderer, tip};
}

Ref<GuideBoxItemBase> BoxGuide::ArrowOf(const GameObject& drop) const {
  const Watched* watched = _tipDict.Find(drop.InstanceId());
  return watched ? watched->tip : Ref<GuideBoxItemBase>();
}

// Erases from both maps, so that they keep the same keys. An unknown id changes nothing.
void BoxGuide::Forget(int dropId) {
  if (const Watched* watched = _tipDict.Find(dropId)) {
    if (watched->tip) {
      watched->tip->Object().Destroy();
    }
  }
  _tipDict.erase(dropId);
  _rendererDict.erase(dropId);
}

void BoxGuide::OnUpdate() {
  // Tried again on each update while there is no camera, as when OnBase found none.
  if (!_camera) {
    _camera = Camera::Main();
  }
  // Collected first, because Forget erases from the map that the loop is walking.
  std::vector<int> gone;
  for (const auto& [id, watched] : _tipDict) {
    if (!watched.drop || !watched.drop->IsActiveInHierarchy() || !watched.tip) {
      gone.push_back(id);
    }
  }
  for (const int id : gone) {
    Forget(id);
  }
  // After the sweep each entry has a live drop and arrow, so both are used unchecked. Only the
  // renderer may be empty; such a drop counts as out of view and keeps its arrow.
  for (const auto& [id, watched] : _tipDict) {
    const bool inView = watched.renderer && IsVisible(*watched.renderer);
    watched.tip->Object().SetActive(!inView);
    if (!inView) {
      Place(*watched.drop, *watched.tip);
      Turn(*watched.drop, *watched.tip);
    }
  }
}

bool BoxGuide::IsVisible(const SpriteRenderer& renderer) const {
  if (!renderer.IsEnabled() || !renderer.Object().IsActiveInHierarchy() || !_camera) {
    return false;
  }
  const Rect bounds = renderer.Bounds();
  // Any overlap counts: a drop half inside the view already hides its arrow.
  return !bounds.Intersection(_camera->View()).IsEmpty();
}

Vec2 BoxGuide::ScreenPoint(const GameObject& drop) const {
  const Vec2 world(drop.Position());
  return _camera ? _camera->WorldToScreen(world) : world;
}

// Clamps each axis by itself: in an area from -400 to 400, a drop at x 900 puts the arrow at 400
// and leaves a y within range unchanged.
void BoxGuide::Place(const GameObject& drop, GuideBoxItemBase& tip) const {
  const GameObject& area = *_view->RectTransform;
  const Rect rect = area.GetRect().Local();
  const Vec2 local = area.ToLocal(ScreenPoint(drop));
  const float x = std::clamp(local.x, rect.min.x, rect.min.x + rect.Width());
  const float y = std::clamp(local.y, rect.min.y, rect.min.y + rect.Height());
  tip.Object().SetLocalPosition(Vec3(x, y, 0));
}

// Call it after Place, since the direction starts from the arrow's new position. When the two
// points all but coincide the direction is zero, as a vector without length cannot be normalized.
void BoxGuide::Turn(const GameObject& drop, GuideBoxItemBase& tip) const {
  const Vec2 toDrop = ScreenPoint(drop) - Vec2(tip.Object().Position());
  tip.OnUpdateView(glm::length(toDrop) > kShortest ? glm::normalize(toDrop) : Vec2(0));
}

// Measured from the left, where the art points: left (-1, 0) gives 0, up (0, 1) gives -90 and
// right (1, 0) gives -180.
float BoxGuide::ArrowRotation(Vec2 direction) {
  return -std::atan2(direction.y, -direction.x) * 180 / std::numbers::pi_v<float>;
}

void GuideBoxItem::OnBase() {
  _view->OnInitView = {this, &GuideBoxItem::InitView};
  _view->OnUpdateView = {this, &GuideBoxItem::UpdateView};
}

void GuideBoxItem::InitView(const AssetPtr<Sprite>& sprite) {
  _view->Icon->sprite = sprite;
}

void GuideBoxItem::UpdateView(Vec2 direction) {
  _view->Arrow->SetLocalRotation(BoxGuide::ArrowRotation(direction));
}

}  // namespace velmarsk
