#include <algorithm>

#include <benchmark/benchmark.h>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "bench/BenchApplication.h"

namespace velmarsk {
namespace {

constexpr float kFrame = 0.02f;
constexpr int kCar = 2;

/// Car 2 on the shipped first stage with its things, gas held from the start. A run that ends starts again.
class CarRun {
 public:
  CarRun() {
    Log::SetConsoleLevel(Log::Level::Warning);
    BenchApplication::StartGame();
    UserCarManager::Instance().Load();
    Start();
  }

  void Start() {
    CarManager::Instance().FightParam = {.CarId = kCar, .IsRegisterFight = false};
    Scene::Instance().Load("Car");
    Run(3);
    CarManager::Instance().DriverCar()->Acceleration();
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      _running.application.RunFrame(kFrame);
    }
  }

  /// The measured frame; a function of its own, so that a profiler can take it apart from the set-up.
  [[gnu::noinline]] void Frame() { Run(1); }

  bool IsOver() const { return CarManager::Instance().IsStartDead; }

 private:
  BenchApplication _running;
};

/// One 1/50 s frame of a car run, without drawing: the car on its wheels, the stage's things and the zombies that it
/// throws about, over the whole road.
void CarRunFrame(benchmark::State& state) {
  CarRun run;
  int runs = 1;
  int furthest = 0;
  for (auto _ : state) {
    if (run.IsOver()) {
      state.PauseTiming();
      furthest = std::max(furthest, CarManager::Instance().GetCurDistance());
      run.Start();
      ++runs;
      state.ResumeTiming();
    }
    run.Frame();
  }
  state.counters["runs"] = runs;
  state.counters["furthest"] = std::max(furthest, CarManager::Instance().GetCurDistance());
}
BENCHMARK(CarRunFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmarsk
