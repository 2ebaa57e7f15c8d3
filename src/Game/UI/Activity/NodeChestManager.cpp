/*
 * Lays out the point chests, the final reward and the fill of the bar from the model's chest text
 * and points. Init does the whole layout and stores the thresholds and the maximum; later, each
 * ACTIVITY_POINT event runs UpdateView, which reads the points again and refreshes only the chest
 * states and the bar. Both end in ShowPoints, which depends on the values that Init stored.
 */
#include "Game/UI/Activity/NodeChestManager.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Activity/NodeChestBase.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {
namespace {

using UI::Activity::ChestState;

ActivityDataController& Model() {
  return ActivityDataController::Instance();
}

}  // namespace

void NodeChestManagerBase::UpdateActivityPoint(int points) {
  _pointText->SetText(std::to_string(points));
}

void NodeChestManager::OnBase() {
  _view->_init = {this, &NodeChestManager::Init};
  // Each chest gets the shared preview here because its ShowDesc opens whatever ChestTip holds.
  for (const Ref<NodeChestBase>& chest : _view->NodeChests) {
    chest->ChestTip = _view->ChestTip;
  }
}

void NodeChestManager::OnEnabled() {
  EventCenter::Instance().On(EventId::ACTIVITY_POINT, {this, &NodeChestManager::UpdateView});
}

// Takes back exactly what OnEnabled added, so a hidden bar does not react to points and a new
// enabling does not listen twice.
void NodeChestManager::OnDisabled() {
  EventCenter::Instance().Off(EventId::ACTIVITY_POINT, {this, &NodeChestManager::UpdateView});
}

// The marks are evenly spaced on the bar whatever their points. With chests at 20, 40 and 60 and a
// maximum of 100 there are four shares: 10 points fill 0.125, 30 fill (1 + 0.5) / 4 = 0.375, and
// 100 fill 1.
float NodeChestManager::Fill(int points, const std::vector<int>& thresholds, int maxPoint) {
  const auto shares = static_cast<float>(thresholds.size() + 1);
  const auto p = static_cast<float>(points);
  if (thresholds.empty() || points < thresholds.front()) {
    const int first = thresholds.empty() ? maxPoint : thresholds.front();
    return first > 0 ? std::clamp(p / static_cast<float>(first), 0.0f, 1.0f) / shares : 0;
  }
  // Finds the last chest whose threshold is reached, which needs the thresholds in rising order.
  // The branch above has already dealt with points below the first.
  size_t j = 0;
  while (j + 1 < thresholds.size() && points >= thresholds[j + 1]) {
    ++j;
  }
  const auto from = static_cast<float>(thresholds[j]);
  const auto next = static_cast<float>(j + 1 < thresholds.size() ? thresholds[j + 1] : maxPoint);
  // If the next mark is no higher than this one, the share counts as full, which avoids a division
  // by zero.
  const float within = next > from ? (p - from) / (next - from) : 1.0f;
  return std::min(1.0f, (static_cast<float>(j + 1) + within) / shares);
}

std::vector<NodeChestManager::Entry> NodeChestManager::ReadEntries() const {
  const std::string& text = Model().ChestInfo;
  if (text.empty()) {
    return {};  // No challenge has come from the server.
  }
  std::vector<Entry> entries;
  for (const std::vector<int>& row : GameTool::ConvertStringTo2DArray1(text)) {
    if (row.size() < 2) {
      throw Error("the seven-day chests '{}' hold an entry without points and a reward", text);
    }
    entries.push_back({row[0], row[1]});
  }
  // The entry after the last chest is the final reward, so three chests need four entries. Init
  // and UpdateView index by chest and rely on this check.
  if (entries.size() < _view->NodeChests.size() + 1) {
    throw Error("the seven-day chests '{}' hold fewer than {} chests and a final reward", text,
                _view->NodeChests.size());
  }
  return entries;
}

ChestState NodeChestManager::StateOf(int points, const Entry& entry, int number) {
  if (points < entry.point) {
    return ChestState::Normal;
  }
  // Claims are keyed by the chest's number as text, counted from 1: the chest at index 0 is looked
  // up as "1".
  return Model().ChestGetInfo.contains(std::to_string(number)) ? ChestState::Claimed : ChestState::Claim;
}

void NodeChestManager::Init(int points) {
  const std::vector<Entry> entries = ReadEntries();
  const size_t chests = _view->NodeChests.size();
  // The final reward's cell sits in a frame of its own, which goes with it.
  _view->FinalReward->Object().Parent()->SetActive(!entries.empty());
  for (size_t k = 0; k < chests; ++k) {
    NodeChestBase& chest = *_view->NodeChests[k];
    chest.SetActive(!entries.empty());
    if (!entries.empty()) {
      const int number = static_cast<int>(k) + 1;
      chest.Init(number, entries[k].rewardId, entries[k].point, StateOf(points, entries[k], number));
    }
  }
  // Cleared first so that a repeated Init does not append a second set of thresholds.
  _thresholds.clear();
  if (!entries.empty()) {
    const Entry& final = entries[chests];
    _view->MaxActivityPoint = final.point;
    for (size_t k = 0; k < chests; ++k) {
      _thresholds.push_back(entries[k].point);
    }
    const GameTool::IntRows items = GameTool::ConvertStringTo2DArray1(Tables().TbReward[final.rewardId].Content);
    if (items.empty() || items.front().size() < 2) {
      throw Error("TbReward {} names no final reward for the seven-day chests", final.rewardId);
    }
    _view->FinalReward->OnUpdateView(items.front()[0], items.front()[1]);
  }
  ShowPoints(points, entries);
}

void NodeChestManager::UpdateView() {
  const int points = Model().ChestPoint;
  const std::vector<Entry> entries = ReadEntries();
  for (size_t k = 0; k < _view->NodeChests.size() && !entries.empty(); ++k) {
    _view->NodeChests[k]->UpdateView(StateOf(points, entries[k], static_cast<int>(k) + 1));
  }
  ShowPoints(points, entries);
}

void NodeChestManager::ShowPoints(int points, const std::vector<Entry>& entries) {
  _view->UpdateActivityPoint(points);
  if (entries.empty()) {
    _view->FillBar->fillAmount = 0;
    return;
  }
  _view->FillBar->fillAmount = Fill(points, _thresholds, _view->MaxActivityPoint);
  // The last cell is marked only once the whole bar is earned, not when the bar merely looks nearly full.
  _view->FinalReward->SetReceived(points >= _view->MaxActivityPoint);
}

}  // namespace velmarsk
