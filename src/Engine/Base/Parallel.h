#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <ranges>

namespace velmarsk {

/// Waking the workers costs more than this many light items.
inline constexpr size_t kLightSlice = 256;

/// Calls `visit(begin, end)` for slices of at most `sliceSize` that together cover 0 to `count`, and returns when all
/// are done. It runs inline when one slice holds them all.
void ParallelSlices(size_t count, const std::function<void(size_t, size_t)>& visit, size_t sliceSize = kLightSlice);

/// Calls `visit` once for each item, on the thread pool unless there are only a few. Items that each take a
/// while, such as pictures to rasterise, go one to a slice.
///
/// `visit` may read shared state and write its own item, nothing else: no logging, no scene, no registry. Apply the
/// results afterwards, in item order. What it throws reaches the caller.
template <std::ranges::random_access_range Items, class Visit>
void ParallelForEach(Items& items, Visit visit, size_t itemsPerSlice = kLightSlice) {
  ParallelSlices(
      std::ranges::size(items),
      [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
          visit(items[i]);
        }
      },
      itemsPerSlice);
}

/// While it lives, at most `threads` threads, the caller's among them, take part in parallel work. Results must not
/// depend on it; tests use it to show that they do not.
class ThreadLimit {
 public:
  explicit ThreadLimit(size_t threads);
  ~ThreadLimit();
  ThreadLimit(const ThreadLimit&) = delete;
  ThreadLimit& operator=(const ThreadLimit&) = delete;

 private:
  struct Control;
  std::unique_ptr<Control> _control;
};

}  // namespace velmarsk
