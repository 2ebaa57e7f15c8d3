#pragma once

#include <optional>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskState.h"

namespace velmarsk {

class FadeGroup;
class Image;
class ItemPropBase;
class Text;
class TextPlus;

namespace UI::Activity {
struct TaskData;
}

/// One row of the seven-day challenge's tasks: what to do, how far it is, its points and its reward, and a Go or a
/// claim button. ItemTask fills it.
class ItemTaskBase : public ComponentBase {
 public:
  void Init(const UI::Activity::TaskData& task) { _init(task); }
  void OnClickClaim() { _onClaim(); }
  void OnClickGo() { _onGo(); }

  /// Shows the buttons of a state. The template shows that of an unfinished task.
  void UpdateState(GameDefine::TaskState state);
  GameDefine::TaskState State() const { return _state; }
  /// Slides the row in from its right, fading in.
  void PlayEnter();

  Ref<TextPlus> _titleText;
  Ref<Text> _pointText;
  Ref<Text> _progressText;
  Ref<Image> _progress;
  Ref<GameObject> _claimBtn;
  Ref<GameObject> _goBtn;
  Ref<GameObject> _claimdIcon;
  Ref<ItemPropBase> Reward;
  /// Everything that the row shows, which slides and fades while the row keeps its place in the list.
  Ref<FadeGroup> Body;

  /// The task that the row shows.
  int ID = 0;

 private:
  friend class ItemTask;

  GameDefine::TaskState _state = GameDefine::TaskState::UNFINISH;
  /// Where the body rests, read before it first slides.
  std::optional<float> _restX;
  ActionOf<const UI::Activity::TaskData&> _init;
  Action _onClaim;
  Action _onGo;

  TEMPLATE_FIELDS(ItemTaskBase, ComponentBase, _titleText, _pointText, _progressText, _progress, _claimBtn, _goBtn,
                  _claimdIcon, Reward, Body, OnClickClaim, OnClickGo)
};

}  // namespace velmarsk
