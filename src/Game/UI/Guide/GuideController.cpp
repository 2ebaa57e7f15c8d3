/*
 * Queues the guide window with a fixed list of step ids; GuideMain takes them from the front, so
 * TalentGuide starts at 10101 and ends with 10103.
 */
#include "Game/UI/Guide/GuideController.h"

#include "Game/Common/UIManager.h"
#include "Game/UI/UnLock/UnLockManager.h"

namespace velmarsk {
namespace {

void LineUp(GuideSteps steps) {
  UIManager::Instance().AddToLastOpenUI(UIDataInfo::GuideMain, {std::move(steps)});
}

}  // namespace

void GuideController::TalentGuide() {
  LineUp({10101, 10102, 10103});
}

void GuideController::StoreGuide() {
  LineUp({10201, 10202});
}

void GuideController::EquipGuide() {
  LineUp({10301, 10302, 10303});
}

void GuideController::PatrolGuide() {
  LineUp({10401, 10402});
}

}  // namespace velmarsk
