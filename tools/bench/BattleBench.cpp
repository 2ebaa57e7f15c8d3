#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Data/Schema.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Physics/BareSensorField.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/WeaponSystem.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "bench/BenchApplication.h"
#include "tables/TableCompiler.h"

namespace velmarsk {
namespace {

constexpr float kFrame = 0.02f;
constexpr int kBullets = 300;
constexpr int kWalker = 101;
// So that no enemy dies while it is measured: the bullets hit, and only hit.
constexpr float kToughness = 1e6f;

/// The shipped battle with one long, quiet round: what is measured is the enemies that the bench adds, not the waves.
void CoverTheWaves(const std::filesystem::path& folder) {
  const auto cover = [&](const std::string& name, std::string_view text) {
    WriteFile(folder / cfg::TablePath(name), CompileTable(name, text, Coverage::Partial));
  };
  cover("tbbattlelevelmain",
        "Id\tType\tMapRes\tMonster\tMonsterHp\tMonsterAtk\n1\t1\tZombieArena\t1|10000|10000\t1\t1");
  cover("tbbattlecreateround", "Id\tTime\tMonster\tBoss\n1\t1000000\t1|1|1|10000|10000\t");
  cover("tbbattlecreatemonster",
        "Id\tTargetRefresh\tMonsterNum\tAnchor\tPositionType\tPositionParam\tSpeed\tOperatePro\n"
        "1\tElement|101\t1\t0|0\t3\t6|6\t0\t10000");
}

/// A battle of the shipped game holding `enemies` walkers, and kBullets shots of the role's gun on their way to them.
/// The walkers start between the fence and the role and gather at the fence, as a horde does that the role keeps at
/// bay, so that a shot flies for half a second before it hits.
class Battle {
 public:
  explicit Battle(int enemies) {
    Log::SetConsoleLevel(Log::Level::Warning);
    CoverTheWaves(_cover.Path());
    Assets::Mount(_cover.Path());
    BenchApplication::StartGame();
    FightManager::Instance().FightParam.FightLevelID = 1;
    Scene::Instance().Load("Fight");
    Run(3);

    Random random(5);
    for (int i = 0; i < enemies; ++i) {
      auto param = std::make_shared<EnemyBuildParam>(kWalker);
      param->SpawnPosition = Vec3(random.Range(-20.0f, -8.0f), random.Range(-11.0f, 11.0f), 0);
      param->HpFix = kToughness;
      param->MoveType = static_cast<int>(FightConst::MoveType::SingleDirect);
      param->MovePara = 180;
      Factory::GetCharacterFactory().CreateEnemy(param);
    }
    const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
    // The bites of a thousand walkers would end the battle within a second.
    role->GetCharacterAttr()->NowHp = std::numeric_limits<int>::max();
    _gun = role->GetWeaponMap().begin()->second;
    Run(2);
  }

  ~Battle() { FightManager::Instance().Release(); }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      _running.application.RunFrame(kFrame);
    }
  }

  /// The measured frame; a function of its own, so that a profiler can take it apart from the set-up.
  [[gnu::noinline]] void Frame() { Run(1); }

  /// Fires at the enemies, in turn, until kBullets shots fly.
  void TopUpBullets() {
    const std::vector<std::shared_ptr<IEnemy>> enemies = FightManager::Instance().GetEnemies();
    WeaponSystem& weapons = *FightManager::Instance().Weapons();
    while (!enemies.empty() && weapons.ProjectileCount() < kBullets) {
      const std::shared_ptr<IEnemy>& target = enemies[_nextTarget++ % enemies.size()];
      _gun->FireCreateOnce(target->GetGameObject()->Position(), 0, target);
    }
  }

  /// Of the frame as the window would draw it.
  static DrawList Picture() {
    DrawList list;
    DrawScene(list, glm::ivec2(1280, 720));
    return list;
  }

 private:
  BenchApplication _running;
  TemporaryFolder _cover;
  std::shared_ptr<AbstractWeapon> _gun;
  size_t _nextTarget = 0;
};

/// One 1/50 s frame of the battle, without drawing: the crowd, the actors, their weapons and the shots that hit them.
/// It should stay within three times BarePhysicsStep of the same count.
void BattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUpBullets();
    state.ResumeTiming();
    battle.Frame();
  }
  state.counters["enemies"] = static_cast<double>(FightManager::Instance().GetEnemyCount());
  state.counters["bullets"] = static_cast<double>(FightManager::Instance().Weapons()->ProjectileCount());
  const DrawList picture = Battle::Picture();
  state.counters["drawCalls"] = static_cast<double>(picture.batches.size());
  state.counters["triangles"] = static_cast<double>(picture.indices.size() / 3);
}
BENCHMARK(BattleFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

/// As many sensor circles as the battle has enemies, moved and stepped by the physics library alone.
void BarePhysicsStep(benchmark::State& state) {
  BareSensorField field(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    field.Step();
  }
  state.counters["touching"] = field.TouchingPairs();
}
BENCHMARK(BarePhysicsStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmarsk
