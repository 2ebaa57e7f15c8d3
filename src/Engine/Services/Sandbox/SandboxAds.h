/*
 * Declares an ad service that has at most one placard up at a time and remembers which kinds are
 * loaded.
 */
#pragma once

#include <set>

#include "Engine/Base/Ref.h"
#include "Engine/Services/AdService.h"

namespace velmarsk {

class AdPlacard;

/// Shows the placard "Sandbox/AdPlacard" for an ad of either kind.
class SandboxAds : public AdService {
 public:
  void Start(std::string_view sdkKey, Action onStarted) override;
  void Load(AdKind kind, std::string_view unitId) override;
  bool IsReady(AdKind kind, std::string_view /*unitId*/) const override { return _ready.contains(kind); }
  void Show(AdKind kind, std::string_view unitId, std::string_view placement) override;

 private:
  void FinishLoad(AdKind kind, const AdInfo& ad);
  void FinishShow(AdKind kind, const AdInfo& ad, bool isWatched);

  // FinishLoad adds to it and Show takes away. Loading a kind twice still allows one show.
  std::set<AdKind> _ready;
  Ref<AdPlacard> _placard;
};

}  // namespace velmarsk
