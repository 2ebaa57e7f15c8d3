#pragma once

#include "Core/Net/NetManager.h"
#include "Core/Tasks/TaskSolo.h"
#include "Game/Data/GlobalData.h"

namespace velmarsk {

/// Starts to connect to the chosen game server. It does not wait: from here on NetManager retries by itself.
class TaskConnectServer : public TaskSolo {
 public:
  using TaskSolo::TaskSolo;

  void Begin() override {
    TaskSolo::Begin();
    NetManager::Instance().Connect(GlobalData::Instance().GameIp);
    CallListener(OnCompleted);
  }
};

}  // namespace velmarsk
