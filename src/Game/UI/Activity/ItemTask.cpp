/*
 * Fills one task row of the seven-day challenge and answers its two buttons. The view's Init,
 * claim and Go calls reach the logic through handlers set in OnBase, so that must run before the
 * window fills the row. Rows are reused for other days, which is why the look is kept as a state
 * that can change and the slide remembers its resting place.
 */
#include "Game/UI/Activity/ItemTask.h"

#include <cmath>

#include "Core/Text/TextPlus.h"
#include "Engine/Base/Math.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;

constexpr float kEnterSeconds = 0.2f;

}  // namespace

void ItemTaskBase::UpdateState(TaskState state) {
  // The early return relies on the objects already matching _state. That holds from the start,
  // since both the template and the field begin as unfinished.
  if (state == _state) {
    return;
  }
  _state = state;
  _goBtn->SetActive(state == TaskState::UNFINISH);
  _claimBtn->SetActive(state == TaskState::UNCLAIMED);
  _claimdIcon->SetActive(state != TaskState::UNFINISH && state != TaskState::UNCLAIMED);
}

void ItemTaskBase::PlayEnter() {
  const Ref<GameObject> body = Body->Object();
  Tween::KillAllOf(body);
  // Read only once: a replay may begin while the body is still off its place. With a rest at 0 and
  // a width of 600, reading again at 300 would make the row settle at 300.
  if (!_restX) {
    _restX = body->LocalPosition().x;
  }
  const Vec3 at = body->LocalPosition();
  body->SetLocalPosition(Vec2(*_restX + Object().GetRect().Size().x, at.y));
  Body->alpha = 0;
  Tween::MoveX(body, *_restX, kEnterSeconds, Tween::Space::Local);
  Tween::Fade(Body, 1, kEnterSeconds);
}

void ItemTask::OnBase() {
  _view->_init = {this, &ItemTask::Init};
  _view->_onClaim = {this, &ItemTask::OnClaimClick};
  _view->_onGo = {this, &ItemTask::OnGoClick};
}

int ItemTask::DoneCount(float progress, int target) {
  // Rounds because the share is a fraction: 3 of 7 arrives as about 0.42857, and times 7 that can
  // fall just under 3, which truncation would turn into 2. A target of 0 or less gives 0.
  return target > 0 ? RoundToInt(progress * static_cast<float>(target)) : 0;
}

void ItemTask::Init(const UI::Activity::TaskData& task) {
  const auto& [first, second, third] = task.TitleParams;
  _view->_titleText->SetText(task.Title, first, second, third);
  _view->_pointText->SetText(std::to_string(task.Point));
  _view->UpdateState(task.State);
  _view->ID = task.ID;
  guide = task.Guide;

  const int done = DoneCount(task.Progress, task.Target);
  _view->_progressText->SetText(fmt::format("{0}/{1}", done, task.Target));
  // A count beyond the target is printed as it is, but the bar stops at full. The check on the
  // target also avoids a division by zero.
  _view->_progress->fillAmount =
      task.Target > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(task.Target), 0.0f, 1.0f) : 0;

  // A task's reward is one item.
  const GameTool::IntRows items = GameTool::ConvertStringTo2DArray1(Tables().TbReward[task.RewardId].Content);
  if (items.empty() || items.front().size() < 2) {
    throw Error("TbReward {} names no item for a seven-day task", task.RewardId);
  }
  _view->Reward->OnUpdateView(items.front()[0], items.front()[1]);
}

void ItemTask::OnClaimClick() {
  const int sent = _view->ID;
  // By the reply the row may show another day's task: only the one that was claimed changes its look.
  ActivityDataController::Instance().ClaimSevenDayTask(sent, {this, [this, sent] {
                                                                if (_view->ID == sent) {
                                                                  _view->UpdateState(TaskState::CLAIMED);
                                                                }
                                                              }});
}

void ItemTask::OnGoClick() const {
  UIManager::Instance().Redirect(guide);
}

}  // namespace velmarsk
