#pragma once

#include <list>
#include <memory>

#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

enum class NotificationType { MonsterTide = 1, Boss = 2 };

/// A coming event of the battle, announced a few seconds ahead.
class Notification {
 public:
  Notification(int time, NotificationType type, int cameraOffset)
      : NotificationTime(time), Type(type), CameraOffset(cameraOffset) {}
  virtual ~Notification() = default;

  /// Tells the battle screen, and zooms the camera out by `CameraOffset` over a second.
  virtual void Execute(FightManager& manager) = 0;

  /// The battle second at which it happens.
  int NotificationTime;
  NotificationType Type;
  /// Added to the camera's half height.
  int CameraOffset;

 protected:
  static void ZoomOut(FightManager& manager, int offset);
};

class MonsterTideNotification : public Notification {
 public:
  MonsterTideNotification(int time, int cameraOffset)
      : Notification(time, NotificationType::MonsterTide, cameraOffset) {}
  void Execute(FightManager& manager) override;
};

class BossNotification : public Notification {
 public:
  BossNotification(int time, int cameraOffset) : Notification(time, NotificationType::Boss, cameraOffset) {}
  /// Names the boss's monster group to the battle screen.
  void Execute(FightManager& manager) override;
};

/// Announces monster tides and bosses six seconds before they come, one notice a second at most.
class NotificationSystem : public IFightSystem {
 public:
  static constexpr int PreTime = 6;

  using IFightSystem::IFightSystem;

  /// Queues the notices of a TbBattleLevelMain row's `Event`: "time|type|camera offset" entries.
  void AddNotification(int tableId);
  void OnUpdate1000ms() override;

  size_t Pending() const { return _queue.size(); }

 private:
  /// By time.
  std::list<std::unique_ptr<Notification>> _queue;
};

}  // namespace velmarsk
