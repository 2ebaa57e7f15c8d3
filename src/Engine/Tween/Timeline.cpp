#include "Engine/Tween/Timeline.h"

#include <algorithm>

#include "Engine/Tween/TweenRunner.h"

namespace velmarsk {
namespace {

/// Gone for a reason of its own, leaving aside its sequence.
bool IsGoneItself(const Timeline& timeline) {
  return !timeline.IsAlive() || std::ranges::any_of(timeline.owners, [](Lifetime owner) { return !owner.IsAlive(); });
}

}  // namespace

Timeline::Timeline(Lifetime owner, float seconds, Tween::Starter starter)
    : owners{owner}, _starter(std::move(starter)), _duration(std::max(0.0f, seconds)) {}

void Timeline::Append(Ref<Timeline> part) {
  _lastAppendedAt = _duration;
  Insert(_duration, part);
}

void Timeline::Insert(double at, Ref<Timeline> part) {
  if (!part) {
    return;
  }
  if (_starter || _clock > 0 || IsPart()) {
    throw Error("only a sequence that has not begun, and is in no other, can take a tween");
  }
  if (part.Get() == this || part->IsPart() || part->passes == Tween::kEndless) {
    throw Error("a sequence cannot take itself, an endless tween or one that is in a sequence");
  }
  part->_sequence = this;
  const double start = std::max(0.0, at);
  const double end = start + part->Length();
  _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, end, part});
  _duration = std::max(_duration, end);
}

void Timeline::Play() {
  _paused = false;
  TweenRunner::Instance().Schedule(*this);
}

void Timeline::Restart() {
  if (!IsPart()) {
    _clock = 0;
    Rewind();
    Play();
  }
}

void Timeline::Kill() {
  if (!IsAlive()) {
    return;
  }
  Expire();
  TweenRunner::Instance().FreeLater(*this);
  for (const Part& part : _parts) {
    if (part.timeline) {
      part.timeline->Kill();
    }
  }
}

void Timeline::Advance(float seconds) {
  _clock = std::min(_clock + seconds, Length());
  Seek(_clock);
  if (_complete && !kept) {
    Kill();
  }
}

bool Timeline::IsGone() const {
  return IsGoneItself(*this) || (_sequence && _sequence->IsGone());
}

bool Timeline::IsPlaying() const {
  return !_complete && !IsGone() && (IsPart() ? _sequence->IsPlaying() : !_paused);
}

double Timeline::Length() const {
  return passes == Tween::kEndless ? std::numeric_limits<double>::infinity() : delay + _duration * passes;
}

bool Timeline::Seek(double time) {
  if (time < delay) {
    return Rewind();
  }
  if (std::exchange(_shownTime, time) == time) {
    return false;
  }

  const int rewinds = _rewinds;
  const bool atEnd = time >= Length();
  const int pass = atEnd ? passes - 1 : TruncateToInt(_duration > 0 ? (time - delay) / _duration : 0);
  if (const int left = std::exchange(_pass, pass); left < pass && !_parts.empty()) {
    Show(IsBackward(left) ? 0 : 1);  // The calls at the end of that pass are still due.
    if (IsUndisturbed(rewinds) && !IsBackward(pass)) {
      RewindParts();
    }
  }
  if (IsUndisturbed(rewinds)) {
    Show(ShareAt(time, pass));
  }
  if (atEnd && IsUndisturbed(rewinds) && !std::exchange(_complete, true)) {
    onComplete.CallGuarded("tween");
  }
  return true;
}

float Timeline::ShareAt(double time, int pass) const {
  const double beyondEnd = time - Length();
  if (_duration == 0 || beyondEnd >= 0) {
    const float overshoot = _duration == 0 ? 0 : static_cast<float>(beyondEnd / _duration);
    return IsBackward(pass) ? -overshoot : 1 + overshoot;
  }
  const auto progress = static_cast<float>((time - delay) / _duration - pass);
  return Eased(ease, IsBackward(pass) ? 1 - progress : progress);
}

void Timeline::Show(float share) {
  if (_starter) {
    Write(share);
  } else {
    SeekParts(share * _duration);
  }
}

void Timeline::Write(float share) {
  const bool written = Guard("tween", [&] {
    if (!_writer) {
      _writer = _starter(relative);
    }
    _writer(share);
  });
  if (!written) {
    Kill();
  }
}

void Timeline::SeekParts(double position) {
  // Where parts share a value, the one that was passed last must write last.
  const bool backward = position < std::exchange(_partsPosition, position);
  const int rewinds = _rewinds;
  bool undisturbed = IsUndisturbed(rewinds);
  for (size_t i = 0; i < _parts.size() && undisturbed; ++i) {
    const Part& part = _parts[backward ? _parts.size() - 1 - i : i];
    // This sequence has just been found undisturbed, so only the part's own state is left to ask about.
    if (!part.timeline || IsGoneItself(*part.timeline)) {
      continue;
    }
    // An ease that swings past the end takes the parts that end there along.
    const double overshoot = part.end == _duration ? position - part.end : 0;
    // Most parts stand before their start or after their end, where a seek finds them and runs nothing that could
    // disturb this sequence.
    if (part.timeline->Seek(position < part.end ? position - part.start : part.timeline->Length() + overshoot)) {
      undisturbed = IsUndisturbed(rewinds);
    }
  }
}

bool Timeline::Rewind() {
  if (std::exchange(_shownTime, kNotBegun) == kNotBegun) {
    return false;
  }
  ++_rewinds;
  _pass = 0;
  _complete = false;
  if (_writer) {
    Write(0);
  }
  RewindParts();
  return true;
}

void Timeline::RewindParts() {
  _partsPosition = kNotBegun;
  for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) {
    if (part->timeline && !part->timeline->IsGone()) {
      part->timeline->Rewind();
    }
  }
}

}  // namespace velmarsk
