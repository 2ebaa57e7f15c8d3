#include "Engine/Base/Parallel.h"

#include <oneapi/tbb/blocked_range.h>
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

}  // namespace velmarsk
