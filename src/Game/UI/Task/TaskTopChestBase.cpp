/*
 * Fills the chest bar for one page: the first chest's type picks the points or the sign-in form,
 * the last chest's condition is what the fill is measured against, and each slot gets its chest
 * and the claim action.
 */
#include "Game/UI/Task/TaskTopChestBase.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Task/ChestBase.h"
#include "Game/UI/Task/TaskFill.h"

namespace velmarsk {

void TaskTopChestBase::Init(int total, const std::vector<ChestData>& chests, const ActionOf<int>& claim, int progress) {
  // Equal sizes are not enough, because back() and front() below need at least one chest.
  if (chests.size() != chest.size() || chests.empty()) {
    return;
  }
  const int last = chests.back().Condition;
  const bool isPoints = chests.front().Type == ChestType::DAILY_WEEKLY;
  NodeTotalDay->SetActive(!isPoints);
  NodeTaskPoint->SetActive(isPoints);
  (isPoints ? TextPoint : TextTotalDay)->SetText(std::to_string(total));
  Bar->fillAmount = TaskFill(isPoints ? total : progress, last);
  Type = isPoints ? kTaskPoint : kSignIn;
  for (size_t i = 0; i < chests.size(); ++i) {
    chest[i]->Init(chests[i], claim);
  }
  InitAction();
}

void TaskTopChestBase::SetTextTimeDesc(std::string text) {
  if (TextTimeDesc) {
    TextTimeDesc->SetText(std::move(text));
  }
}

}  // namespace velmarsk
