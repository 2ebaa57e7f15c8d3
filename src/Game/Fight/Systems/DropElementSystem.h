#pragma once

#include <vector>

#include "Engine/Base/Ref.h"
#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

class Collider;

/// Notices the pickups near the role and, after a magnet, sweeps the field for more in a growing circle.
class DropElementSystem : public IFightSystem {
 public:
  /// Frames between two steps of a collect-all.
  static constexpr int kFramesPerIncrement = 10;
  /// Frames between two pick-up queries.
  static constexpr int kFramesPerCollect = 5;
  /// The radius of a collect-all at its start.
  static constexpr float kStartRadius = 50;

  /// Sets the tuned distances and times, and the first buffers.
  explicit DropElementSystem(FightManager& manager);

  /// Collect-all ends with its time again.
  void Initialize() override;
  /// The pick-up query, then the collect-all sweep. Each unpaused frame.
  void OnUpdate() override;

  /// Collects drops of those element ids for a while; all drops when the list is empty.
  void StartCollectAllDropElement(std::vector<int> types);
  /// Collects every drop, and restarts itself instead of ending.
  void StartCollectForever();
  bool IsCollectAllForever = false;

 private:
  void UpdateCollect();
  void UpdateCollectAllDropElement();

  // Tuned in the constructor.
  float _collectDistance = 0;
  float _maxTimeColletAllElement = 0;
  float _radiusIncrement = 0;
  std::vector<Ref<Collider>> _collider2Ds;
  float _currentRadius = kStartRadius;
  int _frameCal = 0;
  int _frameCount = 0;
  bool _isStartCollectAll = false;
  int _overlapCount = 0;
  std::vector<Ref<Collider>> _results;
  float _timeColletAllElement = 0;
  /// Null or empty: all.
  std::vector<int> _types;
};

}  // namespace velmarsk
