#pragma once

#include <algorithm>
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

  T At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
      return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& last = *std::prev(next);
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }

  /// At least one, in order of time. Two at the same time make a jump.
  std::vector<Key> keys;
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
