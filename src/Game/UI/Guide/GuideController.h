#pragma once

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// Four guides written into the code, for whoever wants to lead the player without a row of TBGuideMain. Each lines the
/// guide window up behind the windows that wait on its layer.
class GuideController : public Singleton<GuideController> {
 public:
  void TalentGuide();
  void StoreGuide();
  void EquipGuide();
  void PatrolGuide();
};

}  // namespace velmarsk
