#pragma once

#include "Game/Fight/Drop/IDropItem.h"

namespace velmarsk {

// The kinds of pickup, by the row's Trigger. Each starts its flight when collected, takes effect when it reaches the
// role, and returns its object to the pool.

/// Trigger 0: nothing but the recycle.
class OutFightBagItem final : public IDropItem {
 public:
  void Collect() override;
  void CollectDone() override;
};

/// Trigger 1: a flash, then a share of their maximum health from every enemy of each listed type.
class DmgItem final : public IDropItem {
 public:
  void Collect() override;
  void CollectDone() override;
};

/// Trigger 2: collects the listed element ids, or everything, for a while.
class MagnetItem final : public IDropItem {
 public:
  void Collect() override;
  void CollectDone() override;
};

/// Trigger 3: heals a share per 10000 of the maximum health.
class HpItem final : public IDropItem {
 public:
  void Collect() override;
  void CollectDone() override;
};

/// Trigger 4: opens the battle chest.
class GetSkillItem final : public IDropItem {
 public:
  void Collect() override;
  void CollectDone() override;
};

/// Trigger 6: battle gold, raised as GoldCoinUpdate.
class GoldItem final : public IDropItem {
 public:
  void Collect() override;
  void CollectDone() override;
  /// Mode 1 gives the amount; any other mode a tenth of it, truncated; 0 without a row.
  int GetGoldValue();
};

/// Trigger 8: recycled first, then the battle pauses behind the slot machine.
class SlotItem final : public IDropItem {
 public:
  void Collect() override;
  void CollectDone() override;
};

/// Experience. The factory never makes one.
class ExpItem final : public IDropItem {
 public:
  /// Hands itself to the logic again first.
  void Collect() override;
  void CollectDone() override;
  void PlayEffect() override {}
};

}  // namespace velmarsk
