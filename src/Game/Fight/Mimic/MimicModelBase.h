#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

class Template;

/// The legs' half of the role's template: the tuning of the ring of drawn legs.
class MimicModelBase : public BattleComponentBase {
 public:
  /// What new legs are made from.
  AssetPtr<Template> legPrefab;
  /// Segments a leg.
  int legResolution = 20;
  float maxGrowCoef = 4.1f;
  /// A foot farther than this from the placement point retracts.
  float maxLegDistance = 4.1f;
  /// Seconds.
  float maxLegLifetime = 15;
  float minGrowCoef = 4;
  /// Legs that stay planted before an old one may retract.
  int minimumAnchoredLegs = 4;
  float minLegLifetime = 5;
  /// The placement point's lead, and the radius of the ring round it.
  float newLegRadius = 2.6f;
  int numberOfLegs = 11;
  /// Legs per place in the ring.
  int partsPerLeg = 1;

  TEMPLATE_FIELDS(MimicModelBase, BattleComponentBase, legPrefab, legResolution, maxGrowCoef, maxLegDistance,
                  maxLegLifetime, minGrowCoef, minimumAnchoredLegs, minLegLifetime, newLegRadius, numberOfLegs,
                  partsPerLeg)
};

}  // namespace velmarsk
