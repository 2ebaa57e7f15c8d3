#pragma once

#include <map>

#include "Engine/Base/OrderedMap.h"
#include "Game/UI/BattleGuide/BoxGuideBase.h"

namespace velmarsk {

class Camera;
class SpriteRenderer;

/// Points an arrow at every skill chest and slot token that lies outside the camera's view, from the edge of the
/// screen nearest to it. An arrow lives while its drop is active, and one drop has one arrow: a drop reported again
/// gets a fresh one.
class BoxGuide : public LogicOf<BoxGuideBase> {
 public:
  void OnBase() override;
  void OnDestroyed() override;

  void OnInitGuideDropItem(Ref<GameObject> drop);
  /// The arrow of a drop; empty when it has none.
  Ref<GuideBoxItemBase> ArrowOf(const GameObject& drop) const;
  int ArrowCount() const { return static_cast<int>(_tipDict.size()); }

  /// The arrow's rotation, in degrees, for a drop in that direction.
  static float ArrowRotation(Vec2 direction);

 private:
  struct Watched {
    Ref<GameObject> drop;
    Ref<SpriteRenderer> renderer;
    Ref<GuideBoxItemBase> tip;
  };

  void OnUpdate();
  bool IsVisible(const SpriteRenderer& renderer) const;
  Vec2 ScreenPoint(const GameObject& drop) const;
  void Place(const GameObject& drop, GuideBoxItemBase& tip) const;
  void Turn(const GameObject& drop, GuideBoxItemBase& tip) const;
  void Forget(int dropId);

  // Both by the drop's instance id.
  OrderedMap<int, Ref<SpriteRenderer>> _rendererDict;
  OrderedMap<int, Watched> _tipDict;
  Ref<Camera> _camera;
};

/// Shows the drop's picture once, and turns the pointer on every update.
class GuideBoxItem : public LogicOf<GuideBoxItemBase> {
 public:
  void OnBase() override;

 private:
  void InitView(const AssetPtr<Sprite>& sprite);
  void UpdateView(Vec2 direction);
};

}  // namespace velmarsk
