#pragma once

#include <string>

#include "Core/View/ComponentBase.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

class CommonItemBubbleBase;
class Text;

/// The one tooltip that all cells use. It dies with the window that made it, so check the handles first.
struct SharedItemBubble : Singleton<SharedItemBubble> {
  Ref<CommonItemBubbleBase> PropBase;
  /// The tooltip's root. Item cells use the tooltip only once its window has entered this.
  Ref<GameObject> PropRect;
  /// What the tooltip speaks of. A press on anything else hides it.
  Ref<GameObject> Current;
};

/// The tooltip with an item's name and description. Its root is the tip of its tail.
class CommonItemBubbleBase : public ComponentBase {
 public:
  static SharedItemBubble& Shared() { return SharedItemBubble::Instance(); }

  // These take finished texts, not keys.
  void Init(std::string name, std::string desc);
  void SetName(std::string name);
  void SetDesc(std::string desc);

  /// Puts the tail there, and shifts the body as far as it takes to stay on the screen.
  void PointAt(Vec3 position);

  Ref<GameObject> Content;
  Vec3 ContentOriginal{0};

 protected:
  void OnAwake() override;

 private:
  Ref<Text> _nameText;
  Ref<Text> _descText;

  TEMPLATE_FIELDS(CommonItemBubbleBase, ComponentBase, Content, _nameText, _descText)
};

}  // namespace velmarsk
