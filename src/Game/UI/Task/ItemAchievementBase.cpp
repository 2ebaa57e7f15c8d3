/*
 * Holds the row's widgets and button actions, and ties the row to its red dot. Init settles the
 * dot's key first and runs InitAction last, because the logic marks the dot under that key. Texts,
 * bar and buttons are optional, so their setters pass over what a template leaves out.
 */
#include "Game/UI/Task/ItemAchievementBase.h"

#include "Core/Load/LoadManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ResPath.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk {

void ItemAchievementBase::Init(const AchievementData& data) {
  if (!RedDot) {
    RedDot = Object().GetOrAddComponent<velmarsk::RedDot>();
    RedDot->target = ClaimDot;
  }
  const std::string key = "Achievement:" + std::to_string(data.TypeId);
  RedDotManager& redDots = RedDotManager::Instance();
  // A row filled again with the same type keeps its registration. With another type it gives up
  // the old key before taking the new one: type 12 after type 11 leaves "Achievement:11" and
  // registers under "Achievement:12".
  if (RedDot->key != key) {
    if (!RedDot->key.empty()) {
      redDots.UnRegisterRedDot(RedDot->key, RedDot);
    }
    RedDot->key = key;
    redDots.CreateMap({_parentRedDotKey, {key}});
    redDots.RegisterRedDot(key, RedDot);
  }
  ID = data.ID;
  InitAction(data);
}

// The value is kept beside the action and handed over at the tap, so both must be replaced
// together.
void ItemAchievementBase::SetEventOnClickGo(ActionOf<int> action, int value) {
  _go = std::move(action);
  _goValue = value;
}

void ItemAchievementBase::SetEventOnClickGet(ActionOf<int> action, int value) {
  _get = std::move(action);
  _getValue = value;
}

void ItemAchievementBase::CreateReward(int itemId, int amount) {
  const Ref<GameObject> cell =
      Instantiate(LoadManager::Instance().Load<Template>(ResPath::ITEM_PROP, kCached), RewardContent);
  const Ref<ItemPropBase> item = cell->GetComponent<ItemPropBase>();
  item->OnUpdateView(itemId, amount);
  item->SetClickEvent(Action(this, [] {}));
}

void ItemAchievementBase::OnGoClick() const {
  if (_go) {
    _go(_goValue);
  }
}

void ItemAchievementBase::OnClaimClick() const {
  if (_get) {
    _get(_getValue);
  }
}

void ItemAchievementBase::SetTextDesc(std::string_view key, int target, const std::string& quality) {
  if (_textDesc) {
    _textDesc->SetText(key, target, quality);
  }
}

void ItemAchievementBase::SetTextProgress(int done, int target) {
  if (_textProgress) {
    // The count is not capped at the target: 12 of 10 reads "12/10".
    _textProgress->SetText(std::to_string(done) + "/" + std::to_string(target));
  }
}

void ItemAchievementBase::SetBar(float fill) {
  if (_bar) {
    _bar->fillAmount = fill;
  }
}

void ItemAchievementBase::SetButtonGoActive(bool active) {
  if (_buttonGo) {
    _buttonGo->SetActive(active);
  }
}

void ItemAchievementBase::SetButtonClaimActive(bool active) {
  if (_buttonClaim) {
    _buttonClaim->SetActive(active);
  }
}

void ItemAchievementBase::SetButtonClaimedActive(bool active) {
  if (_buttonClaimed) {
    _buttonClaimed->SetActive(active);
  }
}

}  // namespace velmarsk
