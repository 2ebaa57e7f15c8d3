#pragma once

#include <string>

#include "Core/View/ComponentBase.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

/// The progress bar and the version line of the login scene.
class LoadingBase : public ComponentBase {
 public:
  void SetProgress(float percent) const;
  void SetVersion(std::string text) const;

  Ref<Text> TextVersion;
  Ref<Text> TextProgress;
  Ref<Text> TextDes;
  Ref<Image> Bar;

  TEMPLATE_FIELDS(LoadingBase, ComponentBase, TextVersion, TextProgress, TextDes, Bar)
};

}  // namespace velmarsk
