/*
 * Splits a range of indices over the oneTBB thread pool and caps how many threads may join in.
 */
#include "Engine/Base/Parallel.h"

#include <algorithm>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>

namespace velmarsk {

void ParallelSlices(size_t count, const std::function<void(size_t, size_t)>& visit, size_t sliceSize) {
  sliceSize = std::max<size_t>(sliceSize, 1);
  // An empty range ends up here as well, so `visit` is then called once with (0, 0) and has to
  // cope with that.
  if (count <= sliceSize) {
    visit(0, count);
    return;
  }
  using Range = tbb::blocked_range<size_t>;
  tbb::parallel_for(Range(0, count, sliceSize), [&](const Range& slice) { visit(slice.begin(), slice.end()); });
}

struct ThreadLimit::Control {
  tbb::global_control control;
};

ThreadLimit::ThreadLimit(size_t threads)
    : _control(new Control{{tbb::global_control::max_allowed_parallelism, std::max<size_t>(threads, 1)}}) {}

ThreadLimit::~ThreadLimit() = default;

}  // namespace velmarsk
