#pragma once

#include "Engine/Services/Sandbox/SandboxScreen.h"

namespace velmarsk {

class Image;
class Text;

/// Stands in for an ad. It can be cancelled while its few seconds run, and counts as watched once they are over.
class AdPlacard : public SandboxScreen {
 public:
  Action onClicked;

 private:
  void Update() override;

  void Visit() { onClicked(); }
  void Cancel() { Close(false); }
  void Continue() { Close(true); }

  Ref<Image> _fill;
  Ref<Text> _secondsLeft;
  Ref<GameObject> _cancel;
  Ref<GameObject> _continue;
  float _seconds = 0;
  float _watched = 0;

  TEMPLATE_FIELDS(AdPlacard, SandboxScreen, _fill, _secondsLeft, _cancel, _continue, _seconds, Visit, Cancel, Continue)
};

}  // namespace velmarsk
