#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "Core/MonoSingleton.h"
#include "Core/Util/Arguments.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/Const/UIDataInfo.h"

namespace velmarsk {

class ComponentLogic;
class Text;

/// Opens, queues and closes windows. It lives on the root of the interface, and so windows outlast scene changes.
///
/// A request is dropped while `DisAble` is set, or if its window is already open and not stackable. It waits in its
/// layer's queue while `Waiting` is set, while its stackable window is open, or while a window of its level is current.
/// Each close lets one waiting request try again.
class UIManager : public MonoSingleton<UIManager> {
 public:
  /// A request for a window.
  struct UIData {
    const UIDataInfo* DataInfo;
    Arguments Para = {};
    /// Runs once, when the window that this request opened closes; never if the request is dropped.
    Action OnClose = nullptr;
  };

  void OpenUI(const UIDataInfo& dataInfo, Arguments para = {}) { Open({&dataInfo, std::move(para)}); }
  void OpenUI(const UIDataInfo& dataInfo, Action closeCallBack, Arguments para) {
    Open({&dataInfo, std::move(para), std::move(closeCallBack)});
  }
  /// Does nothing for a window that is not open, even if it is loading.
  void CloseUI(const UIDataInfo& dataInfo);
  /// Also forgets the windows that are loading or waiting.
  void CloseAllUI();
  /// Forgets the requests for that window that are loading or waiting, without their close callbacks. An open one
  /// stays open.
  void DropRequests(const UIDataInfo& dataInfo);

  // These only line a request up; the next close opens it.
  void AddToLastOpenUI(const UIDataInfo& dataInfo, Arguments para = {}) { Enqueue({&dataInfo, std::move(para)}); }
  void AddToNextOpenUI(const UIDataInfo& dataInfo, Arguments para = {});

  /// Open or loading.
  bool IsOpen(const UIDataInfo& dataInfo) const;
  /// Whether a request for that window waits in a queue.
  bool IsQueued(const UIDataInfo& dataInfo) const;
  /// Clears `Waiting` and lets the first request that waits try again, as a close would.
  void EndWaiting();
  /// The topmost window of the base layer other than `dataInfo`; null when there is none.
  const UIDataInfo* getTopUIDataInfo(const UIDataInfo& dataInfo) const;

  /// Closes every window and then works the buttons of a guide's steps, to take the player where a goal is earned.
  void Redirect(int guidId);

  void SetTextMonsterCount(std::string str) const;

  /// Holds the lobby's main screen, and is hidden during a battle or a car run.
  Ref<GameObject> MainUILayer;
  Ref<GameObject> BaseLayer;
  Ref<GameObject> TopLayer;
  /// Holds the reward icons that fly to their counters.
  Ref<GameObject> FlyLayer;
  /// The logic of the main screen, which enters itself here.
  Ref<ComponentLogic> MainUI;

  const UIDataInfo* CurrentUIDataInfo = nullptr;
  bool DisAble = false;
  bool Waiting = false;

 protected:
  void OnInit() override { SetTextMonsterCount(""); }
  void WhenStarted() override { ClaimTheRun(); }

 private:
  struct OpenWindow {
    Ref<GameObject> frame;
    Action onClose;
  };

  void Open(const UIData& request);
  /// True when the request must not open now; it has then been queued if the rules say so.
  bool CheckUnAbleOpen(const UIData& request);
  void Enqueue(UIData request);
  void LoadAndShow(const UIData& request);
  void ShowUI(const UIData& request);
  void OpenNextQueued(UILayer preferredLayer);

  Ref<Text> _textMonsterCount;
  /// A layer has a queue only while requests wait in it.
  std::map<UILayer, std::deque<UIData>> _uiLinkedList;
  OrderedMap<std::string_view, OpenWindow> _dataPool;
  std::map<std::string_view, UIData> _loadingPool;

  TEMPLATE_FIELDS(UIManager, MonoSingleton<UIManager>, MainUILayer, BaseLayer, TopLayer, FlyLayer, _textMonsterCount)
};

}  // namespace velmarsk
