#include "Engine/Base/Parallel.h"

#include <algorithm>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>

namespace velmarsk {

void ParallelSlices(size_t count, const std::function<void(size_t, size_t)>& visit) {
  // Waking the workers costs more than this many light items.
  constexpr size_t kSliceSize = 256;
  if (count <= kSliceSize) {
    visit(0, count);
    return;
  }
  using Range = tbb::blocked_range<size_t>;
  tbb::parallel_for(Range(0, count, kSliceSize), [&](const Range& slice) { visit(slice.begin(), slice.end()); });
}

struct ThreadLimit::Control {
  tbb::global_control control;
};

ThreadLimit::ThreadLimit(size_t threads)
    : _control(new Control{{tbb::global_control::max_allowed_parallelism, std::max<size_t>(threads, 1)}}) {}

ThreadLimit::~ThreadLimit() = default;

}  // namespace velmarsk
