/*
 * Turns a level's event entries into queued notices and plays each as its time nears.
 * AddNotification parses and sorts the entries; the one-second tick compares only the front of the
 * queue with the battle clock, so it relies on ascending times. A notice that is due leaves the
 * queue, sends BATTLE_EVENT_COMING and starts a camera zoom.
 */
#include "Game/Fight/Systems/NotificationSystem.h"

#include <algorithm>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

constexpr float kZoomSeconds = 1;

// Gives null for a type that is neither tide nor boss, and the caller drops it. `at` throws on a
// short entry, so the caller checks for three numbers first.
std::unique_ptr<Notification> MakeNotification(const std::vector<int>& entry) {
  const int time = entry.at(0);
  const int offset = entry.at(2);
  switch (static_cast<NotificationType>(entry.at(1))) {
    case NotificationType::MonsterTide:
      return std::make_unique<MonsterTideNotification>(time, offset);
    case NotificationType::Boss:
      return std::make_unique<BossNotification>(time, offset);
  }
  return nullptr;
}

}  // namespace

void Notification::ZoomOut(FightManager& manager, int offset) {
  const Ref<Camera> camera = manager.FollowCamera ? manager.FollowCamera->GetComponent<Camera>() : nullptr;
  if (!camera) {
    return;
  }
  // Fixed at the call: half height 10 with offset 3 heads for 13.
  const float to = camera->halfHeight + static_cast<float>(offset);
  Tween::Value(
      camera, [camera] { return camera->halfHeight; }, [camera](float size) { camera->halfHeight = size; }, to,
      kZoomSeconds);
}

void MonsterTideNotification::Execute(FightManager& manager) {
  EventCenter::Instance().Emit<int>(EventId::BATTLE_EVENT_COMING, 0);
  ZoomOut(manager, CameraOffset);
}

void BossNotification::Execute(FightManager& manager) {
  EventCenter::Instance().Emit<int>(EventId::BATTLE_EVENT_COMING, manager.FindNextSpawningId(NotificationTime));
  ZoomOut(manager, CameraOffset);
}

void NotificationSystem::AddNotification(int tableId) {
  std::vector<std::unique_ptr<Notification>> notices;
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(Tables().TbBattleLevelMain[tableId].Event)) {
    if (entry.size() >= 3) {
      if (std::unique_ptr<Notification> notice = MakeNotification(entry)) {
        notices.push_back(std::move(notice));
      }
    }
  }
  std::ranges::stable_sort(notices, {}, &Notification::NotificationTime);
  for (std::unique_ptr<Notification>& notice : notices) {
    _queue.push_back(std::move(notice));
  }
}

void NotificationSystem::OnUpdate1000ms() {
  // A notice for second 30 waits while the clock reads 23 (29 < 30) and plays at 24.
  if (_queue.empty() || Manager.GetUseTime() + PreTime < _queue.front()->NotificationTime) {
    return;
  }
  // Taken out of the queue first, so that the notice lives through its own Execute.
  const std::unique_ptr<Notification> notice = std::move(_queue.front());
  _queue.pop_front();
  notice->Execute(Manager);
}

}  // namespace velmarsk
