/*
 * Plays the life of an ad as events. A load answers later with loaded or loadFailed, a show puts
 * up the placard, and closing the placard ends in hidden, after any reward. `_ready` holds the
 * kinds that are loaded and not yet shown, whatever their unit id. Faults are looked up when a
 * step runs, so one switched on after Load still fails that load.
 */
#include "Engine/Services/Sandbox/SandboxAds.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Engine/Services/Sandbox/AdPlacard.h"
#include "Engine/Services/Sandbox/Sandbox.h"

namespace velmarsk {
namespace {

using Fault = Sandbox::Fault;

AdInfo InfoOf(std::string_view unitId) {
  return {std::string(unitId), "Sandbox"};
}

void Record(AdKind kind, std::string_view what) {
  Sandbox::Record("ads", fmt::format("{} {}", kind == AdKind::Rewarded ? "rewarded" : "interstitial", what));
}

}  // namespace

void SandboxAds::Start(std::string_view, Action onStarted) {
  Sandbox::Answer({this, [onStarted] {
                     // There is no callback for a failed start, so under this fault the caller
                     // simply hears nothing.
                     if (!Sandbox::Has(Fault::AdStart)) {
                       onStarted();
                     }
                   }});
}

void SandboxAds::Load(AdKind kind, std::string_view unitId) {
  Sandbox::Answer({this, [this, kind, ad = InfoOf(unitId)] { FinishLoad(kind, ad); }});
}

void SandboxAds::FinishLoad(AdKind kind, const AdInfo& ad) {
  if (Sandbox::Has(Fault::AdLoad)) {
    Record(kind, "failed to load");
    Events(kind).loadFailed.CallGuarded("ad failed to load", ad);
    return;
  }
  Record(kind, "loaded");
  _ready.insert(kind);
  Events(kind).loaded.CallGuarded("ad loaded", ad);
}

void SandboxAds::Show(AdKind kind, std::string_view unitId, std::string_view placement) {
  const AdInfo ad = InfoOf(unitId);
  // The erase comes before the checks, so a show that fails also uses up the loaded ad, and the
  // kind must be loaded again.
  const bool wasReady = _ready.erase(kind) > 0;
  if (!wasReady || _placard || Sandbox::Has(Fault::AdShow)) {
    Record(kind, "failed to display");
    Events(kind).failedToDisplay.CallGuarded("ad failed to display", ad);
    return;
  }
  _placard = Instantiate(Assets::Require<Template>("Sandbox/AdPlacard"))->GetComponent<AdPlacard>();
  // Both handlers hold copies of the kind and the ad, since they run long after Show has returned.
  _placard->onClicked = {this, [this, kind, ad] { Events(kind).clicked.CallGuarded("ad clicked", ad); }};
  _placard->onClosed = {this, [this, kind, ad](bool isWatched) { FinishShow(kind, ad, isWatched); }};
  Record(kind, fmt::format("displayed at '{}'", placement));
  Events(kind).displayed.CallGuarded("ad displayed", ad);
  Events(kind).revenuePaid.CallGuarded("ad paid", ad);
}

void SandboxAds::FinishShow(AdKind kind, const AdInfo& ad, bool isWatched) {
  Record(kind, isWatched ? "watched" : "cancelled");
  if (isWatched && kind == AdKind::Rewarded) {
    // Under AdRewardTwice one watched ad raises rewardEarned twice. Cancelled ads and
    // interstitials raise it not at all.
    for (int times = Sandbox::Has(Fault::AdRewardTwice) ? 2 : 1; times > 0; --times) {
      Events(kind).rewardEarned.CallGuarded("ad reward", ad);
    }
  }
  Events(kind).hidden.CallGuarded("ad hidden", ad);
}

}  // namespace velmarsk
