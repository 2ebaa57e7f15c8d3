/*
 * Joins the four virtual ticks to the frame driver's lists on enabling and takes them off on
 * disabling.
 */
#include "Core/Frame/GameLoop.h"

#include "Core/Frame/MonoManager.h"

namespace velmarsk {

// A subclass that overrides this has to call it too, or none of its four ticks is run.
void GameLoop::WhenEnabled() {
  MonoManager& driver = MonoManager::Instance();
  driver.AddUpdateAction({this, &GameLoop::OnUpdate});
  driver.AddLateUpdateAction({this, &GameLoop::OnLateUpdate});
  driver.AddUpdate100msAction({this, &GameLoop::OnUpdate100ms});
  driver.AddUpdate1000msAction({this, &GameLoop::OnUpdate1000ms});
}

void GameLoop::WhenDisabled() {
  MonoManager& driver = MonoManager::Instance();
  driver.RemoveUpdateAction({this, &GameLoop::OnUpdate});
  driver.RemoveLateUpdateAction({this, &GameLoop::OnLateUpdate});
  driver.RemoveUpdate100msAction({this, &GameLoop::OnUpdate100ms});
  driver.RemoveUpdate1000msAction({this, &GameLoop::OnUpdate1000ms});
}

}  // namespace velmarsk
