#pragma once

#include "Core/Tasks/TaskSolo.h"
#include "Engine/Base/Host.h"
#include "Game/Data/GlobalData.h"
#include "Game/Platforms/PlatformManager.h"

namespace velmarsk {

/// Takes the device's own id for the login. The editor has none, and keeps the one that was typed.
class TaskPlatformLogin : public TaskSolo {
 public:
  using TaskSolo::TaskSolo;

  void Begin() override {
    TaskSolo::Begin();
    if (!Host::Instance().isEditor) {
      GlobalData::Instance().DeviceIDByLocal = PlatformManager::PF().DeviceId();
    }
    CallListener(OnCompleted);
  }
};

}  // namespace velmarsk
