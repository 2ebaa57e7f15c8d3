#include <benchmark/benchmark.h>

#include "Game/Table/TableManager.h"
#include "bench/BenchApplication.h"

namespace velmarsk {
namespace {

/// Start-up waits for this, so it should stay under 20 ms. The time includes freeing the tables again.
void TableManagerInit(benchmark::State& state) {
  const BenchApplication running;
  for (auto _ : state) {
    TableManager manager;
    manager.Init();
    benchmark::DoNotOptimize(&manager.Tables());
  }
}
BENCHMARK(TableManagerInit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmarsk
