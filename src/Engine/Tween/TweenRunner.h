#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Base/Registry.h"
#include "Engine/Tween/Timeline.h"

namespace velmarsk {

/// Owns every timeline and moves those that play. The others are not looked at from frame to frame.
class TweenRunner : public Singleton<TweenRunner> {
 public:
  Timeline& Add(std::unique_ptr<Timeline> timeline);
  void Schedule(Timeline& timeline);
  void FreeLater(const Timeline& killed) { _killed.push_back(killed.InstanceId()); }

  // The results stay valid until the end of the next Step.
  std::vector<Timeline*> WithId(std::string_view id) const;
  std::vector<Timeline*> OwnedBy(Lifetime owner) const;

  /// For the frame loop.
  void Step();

 private:
  static constexpr size_t kFewestToSweep = 64;

  template <class Matches>
  std::vector<Timeline*> Select(Matches matches) const;
  void FreeWhatEnded();

  /// By instance id, which is the order of creation.
  std::map<int, std::unique_ptr<Timeline>> _timelines;
  std::vector<Timeline*> _scheduled;
  std::vector<int> _killed;
  size_t _sweepAtCount = kFewestToSweep;
};

}  // namespace velmarsk
