/*
 * Remembers the chosen skin names so that RefreshSkins can dress the skeleton again later, and
 * logs a warning for each name that Wear reports back as missing.
 */
#include "Game/Common/SkeletalSkinMerger.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"

namespace velmarsk {

void SkeletalSkinMerger::UseSkinNames(std::vector<std::string> names) {
  _skinNames = std::move(names);
  RefreshSkins();
}

void SkeletalSkinMerger::UseAllSkins() {
  UseSkinNames(_view->skeletonAnimation->SkinNames());
}

void SkeletalSkinMerger::RefreshSkins() const {
  if (_skinNames.empty()) {
    return;
  }
  for (const std::string& missing : _view->skeletonAnimation->Wear(_skinNames)) {
    Log::Warning("Skin not found: {}", missing);
  }
}

}  // namespace velmarsk
