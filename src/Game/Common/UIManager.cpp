/*
 * Decides for each window request whether to drop it, queue it or load it, and follows the window
 * until it closes. Open asks CheckUnAbleOpen; a request let through enters _loadingPool, and moves
 * to _dataPool once its template has arrived and ShowUI has built the frame. CloseUI and
 * EndWaiting each take one request from the queues and send it through Open again, under the same
 * checks. CurrentUIDataInfo is set as loading begins, so that other requests of its level already
 * wait.
 */
#include "Game/Common/UIManager.h"

#include <algorithm>
#include <ranges>

#include "Core/Load/LoadManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIFrameBG.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameTool.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

// Does what a player would do at a guide step: presses a button, switches a toggle on, or scrolls
// to anything else. A button wins if the control has both.
void Operate(Ref<GameObject> control) {
  if (const Ref<Button> button = control->GetComponent<Button>()) {
    button->Click();
  } else if (const Ref<Toggle> toggle = control->GetComponent<Toggle>()) {
    toggle->SetOn(true);
  } else {
    Routines::Start(control, UITools::ScrollToTargetMakeSureSetSize(control));
  }
}

}  // namespace

void UIManager::Open(const UIData& request) {
  if (!DisAble && !CheckUnAbleOpen(request)) {
    LoadAndShow(request);
  }
}

bool UIManager::IsOpen(const UIDataInfo& dataInfo) const {
  return _dataPool.contains(dataInfo.Name) || _loadingPool.contains(dataInfo.Name);
}

bool UIManager::IsQueued(const UIDataInfo& dataInfo) const {
  return std::ranges::any_of(_uiLinkedList, [&](const auto& queue) {
    return std::ranges::any_of(queue.second,
                               [&](const UIData& request) { return request.DataInfo->Name == dataInfo.Name; });
  });
}

bool UIManager::CheckUnAbleOpen(const UIData& request) {
  const UIDataInfo& window = *request.DataInfo;
  // While Waiting is set, even an open window that is not stackable is queued rather than dropped,
  // and is judged again when its turn comes.
  if (!Waiting && IsOpen(window) && !window.Stackable) {
    return true;
  }
  const bool mustWait = Waiting || IsOpen(window) || (CurrentUIDataInfo && CurrentUIDataInfo->Level == window.Level);
  if (mustWait) {
    Enqueue(request);
  }
  return mustWait;
}

void UIManager::Enqueue(UIData request) {
  const UILayer layer = request.DataInfo->Layer;
  _uiLinkedList[layer].push_back(std::move(request));
}

void UIManager::AddToNextOpenUI(const UIDataInfo& dataInfo, Arguments para) {
  _uiLinkedList[dataInfo.Layer].push_front({&dataInfo, std::move(para)});
}

void UIManager::LoadAndShow(const UIData& request) {
  const UIDataInfo& window = *request.DataInfo;
  CurrentUIDataInfo = &window;
  // The request must be in the pool before LoadAsync, because a cached template runs show at once,
  // and show would find nothing to extract.
  _loadingPool.emplace(window.Name, request);
  // A template that is cached arrives inside this call.
  const auto show = [this, name = window.Name](const AssetPtr<Template>&) {
    if (const auto loaded = _loadingPool.extract(name)) {  // CloseAllUI may have come in between.
      ShowUI(loaded.mapped());
    }
  };
  LoadManager::Instance().LoadAsync<Template>(window.FullPath(), {this, show}, kCached);
}

void UIManager::ShowUI(const UIData& request) {
  const UIDataInfo& window = *request.DataInfo;
  const Ref<GameObject> frame = LoadManager::UILoad(window.UIBgPath());
  frame->SetParent(window.Layer == UILayer::TopLayer ? TopLayer : BaseLayer);

  UIFrameBG& logic = *UITools::GetComponentLogic<UIFrameBG>(frame);
  logic.DataInfo = &window;
  logic.UIName = window.Name;
  logic.Para = request.Para;
  _dataPool[window.Name] = {frame, request.OnClose};
  CurrentUIDataInfo = &window;
}

void UIManager::CloseUI(const UIDataInfo& dataInfo) {
  const OpenWindow* open = _dataPool.Find(dataInfo.Name);
  if (!open || !open->frame) {
    return;
  }
  // The window counts as open while its hooks run, but must not be closed a second time from them.
  const OpenWindow closing = std::exchange(_dataPool[dataInfo.Name], {});
  closing.frame->Destroy();
  _dataPool.erase(dataInfo.Name);

  // The entry is gone by now, so the callback sees the window as closed.
  closing.onClose.CallGuarded(dataInfo.Name);
  CurrentUIDataInfo = getTopUIDataInfo(dataInfo);
  OpenNextQueued(dataInfo.Layer);
}

void UIManager::EndWaiting() {
  // Cleared first, or Open would only put the request back in its queue.
  Waiting = false;
  OpenNextQueued(UILayer::BaseLayer);
}

void UIManager::OpenNextQueued(UILayer preferredLayer) {
  if (_uiLinkedList.empty()) {
    return;
  }
  const auto queue =
      _uiLinkedList.contains(preferredLayer) ? _uiLinkedList.find(preferredLayer) : _uiLinkedList.begin();
  // Taken out before Open, which may queue it again, at the back. With A and B waiting and A still
  // held up, the queue becomes B, A, and the next close tries B.
  UIData request = std::move(queue->second.front());
  queue->second.pop_front();
  if (queue->second.empty()) {
    _uiLinkedList.erase(queue);
  }
  Open(request);
}

void UIManager::CloseAllUI() {
  // The pools and queues are emptied before hooks and callbacks run, so windows opened from those
  // are not swept away here.
  const auto closing = std::exchange(_dataPool, {});
  _loadingPool.clear();
  _uiLinkedList.clear();
  CurrentUIDataInfo = nullptr;
  for (const auto& [name, window] : closing) {
    if (window.frame) {
      window.frame->Destroy();
    }
  }
  // What a close callback grants must not be lost to a jump.
  for (const auto& [name, window] : closing) {
    window.onClose.CallGuarded(name);
  }
}

void UIManager::DropRequests(const UIDataInfo& dataInfo) {
  _loadingPool.erase(dataInfo.Name);
  for (auto queue = _uiLinkedList.begin(); queue != _uiLinkedList.end();) {
    std::erase_if(queue->second, [&](const UIData& request) { return request.DataInfo->Name == dataInfo.Name; });
    // OpenNextQueued calls front() unchecked, so a queue that runs empty must leave the map.
    queue = queue->second.empty() ? _uiLinkedList.erase(queue) : std::next(queue);
  }
  // A window that was loading was the current one, and must not hold back the requests of its level.
  if (CurrentUIDataInfo && CurrentUIDataInfo->Name == dataInfo.Name && !_dataPool.contains(dataInfo.Name)) {
    CurrentUIDataInfo = getTopUIDataInfo(dataInfo);
  }
}

const UIDataInfo* UIManager::getTopUIDataInfo(const UIDataInfo& dataInfo) const {
  const std::vector<Ref<GameObject>> children = BaseLayer->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // The layer may hold other things than frames, such as the developer's login panel.
    const Ref<UIFrameBG> frame = UITools::GetComponentLogic<UIFrameBG>(*child);
    // CloseUI asks about the window it has just destroyed; skipping it by name gives the right
    // answer even if its frame is still a child.
    if (frame && frame->UIName != dataInfo.Name) {
      return frame->DataInfo;
    }
  }
  return nullptr;
}

void UIManager::Redirect(int guidId) {
  CloseAllUI();
  for (const std::string& stepId : GameTool::ConvertStringTo1DArray1WithString(Tables().TBGuideMain[guidId].Step)) {
    const std::string& path = Tables().TBGuideStep[GameTool::ParseInt(stepId)].BtnPath;
    // Looked up only when its step comes, since an earlier click may have created the control.
    const Ref<GameObject> control = Object().Find(path);
    Operate(control ? control : throw Error("guide step {} finds nothing at '{}'", stepId, path));
  }
}

void UIManager::SetTextMonsterCount(std::string str) const {
  _textMonsterCount->SetText(std::move(str));
}

}  // namespace velmarsk
