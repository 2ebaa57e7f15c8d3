#include <benchmark/benchmark.h>

#include "Engine/Base/Random.h"
#include "Engine/Physics/ConvexCut.h"

namespace velmarsk {
namespace {

/// The cut of one crate's sprite into N pieces, which a shatter does in the frame of the hit. Each piece is clipped
/// against every other point, so the cost grows with the square of N.
void CrateCut(benchmark::State& state) {
  Random random(7);
  const Rect crate{{-1.25f, -1.25f}, {1.25f, 1.25f}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(CutIntoConvexPieces(crate, static_cast<int>(state.range(0)), random));
  }
}
BENCHMARK(CrateCut)->Arg(8)->Arg(24)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmarsk
