#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

class Image;
class Sprite;
class TextPlus;

/// What a RewardItem shows.
struct ItemInfo {
  AssetPtr<Sprite> Icon;
  /// A key, or finished text.
  std::string Name;
  std::string NameParam;
  /// A key, whose argument is `Count`.
  std::string Desc;
  int Count = 0;
};

/// A row with an icon, a title and a description, for what a battle hands out or imposes. Every Init hides the mark of
/// a doubled reward.
class RewardItem : public Component {
 public:
  /// An amount of gold.
  void Init(const AssetPtr<Sprite>& sprite, int count) const;
  void Init(const AssetPtr<Sprite>& sprite, std::string_view itemName, std::string_view desc,
            std::string_view count) const;
  void Init(const ItemInfo& info) const;
  void SetNodeDoubleActive(bool active) const { NodeDouble->SetActive(active); }

  Ref<Image> Icon;
  Ref<TextPlus> Title;
  Ref<TextPlus> Desc;
  Ref<GameObject> NodeDouble;

  TEMPLATE_FIELDS(RewardItem, Component, Icon, Title, Desc, NodeDouble)
};

}  // namespace velmarsk
