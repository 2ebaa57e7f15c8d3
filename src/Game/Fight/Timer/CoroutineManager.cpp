#include "Game/Fight/Timer/CoroutineManager.h"

#include "Engine/Base/Routines.h"
#include "Engine/Base/Time.h"

namespace velmarsk {

void CoroutineManager::AddTask(float delay, velmarsk::Action action) {
  tasks.push_back({Time::Now() + delay, std::move(action)});
}

void CoroutineManager::WhenStarted() {
  Routines::Start(this, RunTasks());
}

Task<> CoroutineManager::RunTasks() {
  for (;;) {
    RunDue();
    co_await Wait::Frame();
  }
}

void CoroutineManager::RunDue() {
  const double now = Time::Now();
  // A task may queue another, which then waits for the next frame: the walk only sees those that were there.
  for (size_t i = tasks.size(); i-- > 0;) {
    if (i < tasks.size() && tasks[i].TimeToExecute <= now) {
      const velmarsk::Action action = std::move(tasks[i].Action);
      tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
      action.CallGuarded("delayed battle task");
    }
  }
}

}  // namespace velmarsk
