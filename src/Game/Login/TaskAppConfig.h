#pragma once

#include <string>

#include "Core/Tasks/TaskSolo.h"
#include "Engine/Net/Http.h"

namespace velmarsk {

/// Fetches the remote configuration from one of the two alternate hosts. Run one for each host at the same time: the
/// first to be answered completes them all, and its host's alternates are used for the rest of the run.
class TaskAppConfig : public TaskSolo {
 public:
  /// Throws when there is no such host.
  TaskAppConfig(std::string name, int urlIndex);

  void Begin() override;

  /// Whether any of them has been answered in this run.
  static bool HasCompleted();

 private:
  Task<> Ask();
  void OnRequestFinished(const HttpResponse& response) const;
  void OnConfigured();

  std::string _url;
  int _urlIndex;
  HttpForm _params;
};

}  // namespace velmarsk
