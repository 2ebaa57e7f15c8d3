#include "Engine/Tween/TweenRunner.h"

#include "Engine/Base/Time.h"

namespace velmarsk {

Timeline& TweenRunner::Add(std::unique_ptr<Timeline> timeline) {
  Timeline& added = *timeline;
  _timelines.emplace(added.InstanceId(), std::move(timeline));
  Schedule(added);
  return added;
}

void TweenRunner::Schedule(Timeline& timeline) {
  if (!std::exchange(timeline._scheduled, true)) {
    _scheduled.push_back(&timeline);
  }
}

template <class Matches>
std::vector<Timeline*> TweenRunner::Select(Matches matches) const {
  std::vector<Timeline*> selected;
  for (const auto& [instanceId, timeline] : _timelines) {
    if (timeline->IsAlive() && matches(*timeline)) {
      selected.push_back(timeline.get());
    }
  }
  return selected;
}

std::vector<Timeline*> TweenRunner::WithId(std::string_view id) const {
  return Select([id](const Timeline& timeline) { return !id.empty() && timeline.id == id; });
}

std::vector<Timeline*> TweenRunner::OwnedBy(Lifetime owner) const {
  return Select([owner](const Timeline& timeline) { return std::ranges::count(timeline.owners, owner) > 0; });
}

void TweenRunner::Step() {
  const size_t count = _scheduled.size();  // Tweens started during this pass wait for the next.
  for (size_t i = 0; i < count; ++i) {
    Timeline& timeline = *_scheduled[i];
    if (timeline.IsGone()) {
      timeline.Kill();
    } else if (!timeline.IsPart() && timeline.IsPlaying()) {
      timeline.Advance(timeline.unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
  }
  std::erase_if(_scheduled, [](Timeline* timeline) {
    timeline->_scheduled = !timeline->IsPart() && timeline->IsPlaying();
    return !timeline->_scheduled;
  });
  FreeWhatEnded();
}

void TweenRunner::FreeWhatEnded() {
  // Nothing tells a resting timeline that its owner has gone. Looking each time their number has doubled keeps such
  // orphans from piling up, at a constant cost per timeline made.
  if (_timelines.size() >= _sweepAtCount) {
    std::ranges::for_each(Select(std::mem_fn(&Timeline::IsGone)), &Timeline::Kill);
    _sweepAtCount = std::max(kFewestToSweep, 2 * (_timelines.size() - _killed.size()));
  }
  for (const int instanceId : std::exchange(_killed, {})) {
    // Out of the map first: the destructors of what its callbacks captured may start or kill tweens.
    const auto freed = _timelines.extract(instanceId);
  }
}

}  // namespace velmarsk
