#pragma once

#include <string>
#include <vector>

#include "Engine/Tween/Tween.h"

namespace velmarsk {

/// What a Tween refers to: a stretch of time that drives a value, other timelines (its parts) or nothing. Setters and
/// callbacks may kill or restart a timeline while it is being moved, so the runner frees it only afterwards.
class Timeline : public Tracked {
 public:
  Timeline(Lifetime owner, float seconds, Tween::Starter starter);

  void Append(Ref<Timeline> part);
  void Join(Ref<Timeline> part) { Insert(_lastAppendedAt, part); }
  void Insert(double at, Ref<Timeline> part);

  void Pause() { _paused = true; }
  void Play();
  void Restart();
  void Kill();
  void Advance(float seconds);

  /// Killed, or short of an owner.
  bool IsGone() const;
  bool IsComplete() const { return _complete; }
  bool IsPlaying() const;
  /// A part is moved by its sequence and has no clock of its own.
  bool IsPart() const { return _sequence != nullptr; }

  std::vector<Lifetime> owners;
  std::string id;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int passes = 1;
  bool yoYo = false;
  bool relative = false;
  bool unscaled = false;
  bool kept = false;

 private:
  friend class TweenRunner;
  static constexpr double kNotBegun = -1;

  struct Part {
    double start;
    double end;
    Ref<Timeline> timeline;
  };

  /// With the delay and all passes.
  double Length() const;
  bool IsBackward(int pass) const { return yoYo && pass % 2 == 1; }
  /// Whether nothing has killed or rewound this timeline since `_rewinds` had that value.
  bool IsUndisturbed(int rewinds) const { return _rewinds == rewinds && !IsGone(); }

  /// Both return false when the timeline already stood where they would put it, and so ran nothing.
  bool Seek(double time);
  float ShareAt(double time, int pass) const;
  void Show(float share);
  void Write(float share);
  void SeekParts(double position);
  bool Rewind();
  void RewindParts();

  Tween::Starter _starter;
  Tween::Writer _writer;
  /// In order of their starts.
  std::vector<Part> _parts;
  Ref<Timeline> _sequence;

  /// Of one pass.
  double _duration;
  double _lastAppendedAt = 0;
  double _clock = 0;
  double _shownTime = kNotBegun;
  double _partsPosition = kNotBegun;
  int _pass = 0;
  int _rewinds = 0;
  bool _paused = false;
  bool _complete = false;
  bool _scheduled = false;
};

}  // namespace velmarsk
