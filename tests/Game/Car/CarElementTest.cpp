/*
 * Builds the stage for tests of things on the road: a flat ground, a camera and a run with no car,
 * into which tests spawn shipped templates and moving bodies. The bodies are spawned from markup
 * first and given their velocity after, since that is set on the live RigidBody.
 */
#include "Game/Car/CarElementTest.h"

#include "Game/Car/CarManager.h"

namespace velmarsk {

CarElementTest::CarElementTest() {
  StartFramework();
  // The manager is shared, so parameters left by an earlier run are cleared before Initial.
  CarManager::Instance().FightParam = {};
  CarManager::Instance().Initial();
  Spawn(R"(<Object name="Road" layer="Ground"><ChainCollider points="-300 0, 300 0"/></Object>)");
  Spawn(R"(<Camera name="RunCamera" pos="0 8" halfHeight="15"/>)");
}

Ref<GameObject> CarElementTest::Place(std::string_view name, Vec2 position) {
  return Spawn(fmt::format(R"(<Use template="Prefab/CarMode/Item/{}" pos="{} {}"/>)", name, position.x, position.y));
}

Ref<GameObject> CarElementTest::Ram(Vec2 position, Vec2 velocity, float rotation) {
  // With gravityScale at 0 the ram keeps its height instead of dropping onto the road.
  const Ref<GameObject> ram = Spawn(fmt::format(R"(<Object name="Ram" layer="Car" pos="{} {}" rotation="{}">
      <RigidBody mass="20" gravityScale="0"/>
      <Object name="Hull" layer="Car"><BoxCollider dimensions="3 2"/></Object>
    </Object>)",
                                                position.x, position.y, rotation));
  Launch(*ram, velocity);
  return ram;
}

Ref<GameObject> CarElementTest::Shot(Vec2 position, Vec2 velocity) {
  const Ref<GameObject> shot = Spawn(fmt::format(R"(<Object name="Shot" layer="RoleBullet" pos="{} {}">
      <RigidBody mass="0.05" gravityScale="0"/><CircleCollider radius="0.3"/>
    </Object>)",
                                                 position.x, position.y));
  Launch(*shot, velocity);
  return shot;
}

}  // namespace velmarsk
