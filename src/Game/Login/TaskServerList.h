#pragma once

#include "Core/Tasks/TaskSolo.h"
#include "Engine/Net/Http.h"

namespace velmarsk {

/// Asks the server list which game server this device belongs to, and puts the answer in GlobalData. Any failure is
/// logged, changes nothing and calls `OnError`; there is no second try.
class TaskServerList : public TaskSolo {
 public:
  using TaskSolo::TaskSolo;

  void Begin() override;

 private:
  Task<> Ask(HttpRequest request);
  void OnRequestFinished(const HttpResponse& response);
};

}  // namespace velmarsk
