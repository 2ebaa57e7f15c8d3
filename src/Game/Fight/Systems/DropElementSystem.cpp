/*
 * Finds pickups by circle queries around the role and hands each one over for collection once.
 * OnUpdate runs two independent paths: a short-range query every few frames, and a timed sweep
 * whose circle widens step by step once one of the start methods has switched it on. Both end in
 * PickUp, whose ownership flag keeps them from taking the same drop twice.
 */
#include "Game/Fight/Systems/DropElementSystem.h"

#include <algorithm>

#include "Engine/Base/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/IDropItem.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/FightTools.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

/// Pick-up reach | growth of the collect-all circle a step | seconds of one collect-all.
constexpr int kDropTuning = 534;

/// Takes each drop found that `wanted` accepts and that nobody has picked up yet.
template <class Wanted>
void PickUp(const std::vector<Ref<Collider>>& hits, Wanted wanted) {
  for (const Ref<Collider>& hit : hits) {
    if (!hit) {
      continue;
    }
    const std::shared_ptr<IDropItem> item = FightTools::GetDropItemWithCollider(hit);
    if (item && !item->IsHasOwner && wanted(*item)) {
      // Marked before Collect, so a later hit on the same drop, in this query or the other path's,
      // is skipped.
      item->IsHasOwner = true;
      item->AddUpdate();
      item->Collect();
    }
  }
}

/// Around the role, among the pickups; empty without a role.
std::vector<Ref<Collider>> PickupsAroundRole(FightManager& manager, float radius) {
  const std::shared_ptr<IRole> role = manager.GetMainRole();
  if (!role || !role->GetGameObject()) {
    return {};
  }
  return Physics::CollidersInCircle(Vec2(role->GetGameObject()->Position()), radius, Layer::MaskOf({"Map"}));
}

}  // namespace

DropElementSystem::DropElementSystem(FightManager& manager) : IFightSystem(manager) {
  const std::vector<int> tuning = GameTool::ConvertStringTo1DArray1(GameTool::GetDataConfig<std::string>(kDropTuning));
  // A missing number counts as 0. With no third number, for example, a collect-all ends on its
  // first update without a query.
  auto value = [&tuning](size_t index) { return index < tuning.size() ? static_cast<float>(tuning[index]) : 0.0f; };
  _collectDistance = value(0);
  _radiusIncrement = value(1);
  _maxTimeColletAllElement = value(2);
}

void DropElementSystem::Initialize() {
  IsCollectAllForever = false;
}

void DropElementSystem::OnUpdate() {
  UpdateCollect();
  UpdateCollectAllDropElement();
}

void DropElementSystem::StartCollectAllDropElement(std::vector<int> types) {
  // Replaces the filter of a sweep already running, whose elapsed time and radius carry on.
  _types = std::move(types);
  _isStartCollectAll = true;
}

void DropElementSystem::StartCollectForever() {
  IsCollectAllForever = true;
  _types.clear();
  _isStartCollectAll = true;
}

void DropElementSystem::UpdateCollect() {
  if (Manager.IsPause) {
    return;
  }
  // The count rises only while unpaused, so the query runs on every fifth unpaused frame.
  if (++_frameCal < kFramesPerCollect) {
    return;
  }
  _frameCal = 0;
  // Each query reads only its own hits.
  _collider2Ds = PickupsAroundRole(Manager, _collectDistance);
  _overlapCount = static_cast<int>(_collider2Ds.size());
  PickUp(_collider2Ds, [](const IDropItem&) { return true; });
}

void DropElementSystem::UpdateCollectAllDropElement() {
  if (!_isStartCollectAll) {
    return;
  }
  _timeColletAllElement += Time::Delta();
  if (_timeColletAllElement >= _maxTimeColletAllElement) {
    // The radius goes back to its start for the next sweep. In forever mode the flag stays set, so
    // the next frame begins a new round from there.
    _currentRadius = kStartRadius;
    if (!IsCollectAllForever) {
      _isStartCollectAll = false;
    }
    _timeColletAllElement = 0;
    _types.clear();
    return;
  }
  // The first step comes after ten counted frames, and the circle grows before it is queried: with
  // an increment of 30 the first query uses 80, the next 110.
  if (_frameCount >= kFramesPerIncrement) {
    _frameCount = 0;
    _currentRadius += _radiusIncrement;
    _results = PickupsAroundRole(Manager, _currentRadius);
    PickUp(_results, [this](const IDropItem& item) {
      return _types.empty() || std::find(_types.begin(), _types.end(), item.SpecId) != _types.end();
    });
  }
  ++_frameCount;
}

}  // namespace velmarsk
