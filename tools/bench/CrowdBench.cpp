#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Base/Random.h"
#include "Engine/Crowd/CrowdSimulation.h"

namespace velmarsk {
namespace {

constexpr float kFrame = 0.02f;

/// N enemies closing in on a player who stands still, inside the walls of a map, as in a battle: one in fifty is a
/// boss, on a layer of its own. Their discs are solid, so each one has neighbours to steer round.
struct Battlefield {
  explicit Battlefield(int count) {
    Random random(11);
    // The same crowding for every count.
    const float reach = 4 * std::sqrt(static_cast<float>(count));
    const Ref<CrowdAgent> player = crowd.Agents().Add({0, 0});
    player->SetRadius(2);
    player->SetNavigationEnabled(false);
    player->SetIgnoredLayers(2);
    for (int i = 0; i < count; ++i) {
      const Ref<CrowdAgent> enemy =
          crowd.Agents().Add(DirectionOf(random.Range(0.0f, 360.0f)) * random.Range(10.0f, reach));
      const bool boss = i % 50 == 49;
      enemy->SetRadius(boss ? 3 : random.Range(0.6f, 1.2f));
      enemy->SetObstacleRadius(enemy->Radius());
      enemy->SetMaxSpeed(random.Range(2.0f, 5.0f));
      enemy->SetLayers(boss ? 2 : 1);
      enemy->SetIgnoredLayers(boss ? 1 : 2);
      enemies.push_back(enemy);
    }
    const float wall = reach + 5;
    const Vec2 corners[] = {{-wall, wall}, {wall, wall}, {wall, -wall}, {-wall, -wall}};
    for (int side = 0; side < 4; ++side) {
      auto segment = crowd.ObstaclePool().Take();
      segment->AddVertex(corners[side]);
      segment->AddVertex(corners[(side + 1) % 4]);
      segment->SetThickness(1);
      segment->SetLayers(3);
      crowd.StaticObstacles().Add(segment);
    }
  }

  /// One frame of the battle: the enemies head for the player, and the step is scheduled and completed.
  void Frame() {
    for (const Ref<CrowdAgent>& enemy : enemies) {
      enemy->SetPreferredVelocity(-Normalized(enemy->Position()) * enemy->MaxSpeed());
    }
    crowd.Schedule(kFrame);
    crowd.Complete();
  }

  CrowdSimulation crowd;
  std::vector<Ref<CrowdAgent>> enemies;
};

/// One step of the crowd, scheduled and completed, after the enemies have had two seconds to crowd round the player.
/// The battle has a 1/50 s frame for everything.
void CrowdStep(benchmark::State& state) {
  Battlefield battlefield(static_cast<int>(state.range(0)));
  for (int i = 0; i < 100; ++i) {
    battlefield.Frame();
  }
  for (auto _ : state) {
    battlefield.Frame();
  }
}
BENCHMARK(CrowdStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmarsk
