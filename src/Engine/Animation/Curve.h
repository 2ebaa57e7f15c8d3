#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "Engine/Base/Error.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Parse.h"
#include "Engine/Tween/Ease.h"

namespace velmarsk {

/// A value over time, given by keys. It holds the first key's value before it and the last one's after it.
template <class T>
struct Curve {
  struct Key {
    float time = 0;
    T value{};
    /// Paces the way from the key before to this one.
    Ease ease = Ease::Linear;
  };

  float Length() const { return keys.back().time; }

  /// Where the last reading of a curve left off, for one that is read at rising times as a clip plays. The next reading
  /// finds its keys from there in a step or two, and passes over the ease of a stretch that holds still. A cursor
  /// follows one curve: start a new one for another.
  struct Cursor {
    /// The first key after the time that was read.
    size_t next = 0;
    /// Whether the value stands still from the key before `next` to it.
    bool holds = false;
  };

  T At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return Between(time, static_cast<size_t>(next - keys.begin()));
  }

  /// The same as At(time), bit for bit, at any time.
  T At(float time, Cursor& cursor) const {
    size_t next = cursor.next;
    while (next < keys.size() && !(time < keys[next].time)) {
      ++next;
    }
    while (next > 0 && time < keys[next - 1].time) {
      --next;
    }
    if (next != cursor.next) {
      cursor = {next, next > 0 && next < keys.size() && HoldsStill(keys[next - 1].value, keys[next].value)};
    }
    return cursor.holds ? keys[next - 1].value : Between(time, next);
  }

  /// At least one, in order of time. Two at the same time make a jump.
  std::vector<Key> keys;

 private:
  /// Whether the way from one value to another, whatever its ease, gives the first bit for bit: so it does when they
  /// are equal, unless a number is infinite, or a negative zero, which adding the zero step would turn positive.
  static bool HoldsStill(const T& from, const T& to) {
    if constexpr (std::is_floating_point_v<T>) {
      return from == to && std::isfinite(from) && !(from == 0 && std::signbit(from));
    } else {
      for (typename T::length_type i = 0; i < T::length(); ++i) {
        if (!Curve<float>::HoldsStill(from[i], to[i])) {
          return false;
        }
      }
      return true;
    }
  }

  /// The value at `time`, which lies before keys[next] and not before the key ahead of that.
  T Between(float time, size_t next) const {
    if (next == 0 || next == keys.size()) {
      return next == 0 ? keys.front().value : keys.back().value;
    }
    const Key& last = keys[next - 1];
    const Key& to = keys[next];
    const float progress = (time - last.time) / (to.time - last.time);
    // Most stretches are linear, which eases by clamping alone: they need no call.
    return Lerp(last.value, to.value, to.ease == Ease::Linear ? Clamp01(progress) : Eased(to.ease, progress));
  }

  template <class>
  friend struct Curve;
};

/// In content files a curve is a list of "seconds: value" or "seconds ease: value": "0: 0 -40, 0.3 out-back: 0 0".
template <class T>
void ParseValue(std::string_view text, Curve<T>& curve) {
  curve.keys.clear();
  for (const std::string_view item : SplitList(text)) {
    const std::vector<std::string_view> sides = Split(item, ':');
    const std::vector<std::string_view> timing = SplitWords(sides[0]);
    if (sides.size() != 2 || timing.empty() || timing.size() > 2) {
      throw Error("'{}' is not 'seconds: value' or 'seconds ease: value'", item);
    }
    const auto time = Parse<float>(timing[0]);
    if (time < (curve.keys.empty() ? 0 : curve.Length())) {
      throw Error("the key '{}' goes back in time", item);
    }
    curve.keys.push_back({time, Parse<T>(Trim(sides[1])), timing.size() == 2 ? Parse<Ease>(timing[1]) : Ease::Linear});
  }
  if (curve.keys.empty()) {
    throw Error("a curve needs a key");
  }
}

}  // namespace velmarsk
