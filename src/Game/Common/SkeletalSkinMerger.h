#pragma once

#include <string>
#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Skeleton;

/// Sits on a skeletal character that is dressed from several skins, in the world or in a canvas.
class SkeletalSkinMergerBase : public ComponentBase {
 public:
  Ref<Skeleton> skeletonAnimation;

  TEMPLATE_FIELDS(SkeletalSkinMergerBase, ComponentBase, skeletonAnimation)
};

/// Puts a character's look together. Where two skins fill the same slot, the later one shows.
class SkeletalSkinMerger : public LogicOf<SkeletalSkinMergerBase> {
 public:
  /// No names at all leave the look as it is.
  void UseSkinNames(std::vector<std::string> names);
  void UseAllSkins();
  void RefreshSkins() const;

 private:
  std::vector<std::string> _skinNames;
};

}  // namespace velmarsk
