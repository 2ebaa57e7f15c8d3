#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class TextPlus;

/// The icon and amount of a cost.
class NodePriceBase : public ComponentBase {
 public:
  /// The only type that shows anything.
  static constexpr int kCost = 1;

  void Init(int type) { LayoutPrice->SetActive(type == kCost); }
  void Init(int type, int id, int count);
  /// Shows the cost given last once more.
  void Init(int type, int freeTimes);

  Ref<GameObject> LayoutPrice;
  Ref<Image> Icon;
  Ref<TextPlus> TextPrice;

 private:
  friend class NodePrice;

  ActionOf<int> _init;
  int _id = 0;
  int _count = 0;

  TEMPLATE_FIELDS(NodePriceBase, ComponentBase, LayoutPrice, Icon, TextPrice)
};

inline void NodePriceBase::Init(int type, int id, int count) {
  Init(type);
  _id = id;
  _count = count;
  _init(type);
}

inline void NodePriceBase::Init(int type, int /*freeTimes*/) {
  Init(type, _id, _count);
}

}  // namespace velmarsk
