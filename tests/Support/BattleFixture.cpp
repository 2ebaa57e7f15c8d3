#include "Support/BattleFixture.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Fight/FightManager.h"
#include "Game/User/UserBuffAttributeManager.h"

namespace velmarsk {

BattleFixture::~BattleFixture() {
  if (_started) {
    Fight().Release();
  }
}

void BattleFixture::StartOnce() {
  if (!_started) {
    StartFramework();
    // The player's attack, health and speed, as the lobby has them after its start.
    UserBuffAttributeManager::Instance().Init();
    _started = true;
  }
}

void BattleFixture::EnterBattle(int levelId) {
  StartOnce();
  Fight().FightParam.FightLevelID = levelId;
  Scene::Instance().Load("Fight");
  // The scene arrives at the start of a frame, the battle starts with it and the arena a frame later.
  RunFrames(3);
}

FightManager& BattleFixture::Fight() {
  return FightManager::Instance();
}

Ref<GameObject> BattleFixture::SpawnBody(std::string_view layer, Vec2 position) {
  const Ref<GameObject> body =
      Spawn(R"(<Object layer=")" + std::string(layer) + R"("><CircleCollider radius="0.5" trigger="true"/></Object>)");
  body->SetPosition(Vec3(position, 0));
  return body;
}

}  // namespace velmarsk
