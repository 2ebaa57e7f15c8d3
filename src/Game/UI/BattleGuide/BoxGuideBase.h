#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Assets/Asset.h"

namespace velmarsk {

class Image;
class Sprite;

/// One arrow at the edge of the screen: the picture of a drop, and a pointer turned toward it.
class GuideBoxItemBase : public ComponentBase {
 public:
  Ref<velmarsk::Image> Icon;
  /// Its art points to the left at rotation 0.
  Ref<GameObject> Arrow;
  ActionOf<const AssetPtr<Sprite>&> OnInitView;
  /// With the direction toward the drop, on the screen.
  ActionOf<Vec2> OnUpdateView;

  TEMPLATE_FIELDS(GuideBoxItemBase, ComponentBase, Icon, Arrow)
};

/// The area in which arrows point at the skill chests and slot tokens that lie outside the view.
class BoxGuideBase : public ComponentBase {
 public:
  Ref<GuideBoxItemBase> GuideItemPrefab;
  /// The object's own rectangle, within which the arrows stay.
  Ref<GameObject> RectTransform;

 protected:
  void OnAwake() override;

  TEMPLATE_FIELDS(BoxGuideBase, ComponentBase, GuideItemPrefab)
};

}  // namespace velmarsk
