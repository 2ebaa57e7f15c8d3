/*
 * Switches the battle's time scale between two steps from a button and its drop-down. Taps reach
 * the logic through the two view actions bound in OnBase. OnSpeed applies a step at once, or sends
 * the player through a tips window and a rewarded ad first. Changes of step end in
 * RefreshGameSpeed, which keeps the index, the marks and the engine's time scale together.
 */
#include "Game/UI/BattleMain/CommonGameSpeed.h"

#include <string>

#include "Core/Plugins/AdManager.h"
#include "Engine/Base/Time.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/AdTypeId.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/UI/Tips/CommonTipsType.h"

namespace velmarsk {
namespace {

constexpr float kSpeedStep = 0.5f;

/// Shows entry i exactly when `shown(i)`.
template <class Shown>
void ShowEach(const std::vector<Ref<GameObject>>& objects, Shown shown) {
  for (size_t i = 0; i < objects.size(); ++i) {
    // An empty entry is skipped but still takes up its index, so the entries after it keep
    // matching their speed.
    if (objects[i]) {
      objects[i]->SetActive(shown(static_cast<int>(i)));
    }
  }
}

}  // namespace

void CommonGameSpeedBase::OnStart() {
  ComponentBase::OnStart();
  ButtonGroup->SetActive(false);
}

void CommonGameSpeed::OnBase() {
  _view->OnGameSpeedAction += Action(this, &CommonGameSpeed::OnGameSpeed);
  _view->OnSpeedAction += ActionOf<int>(this, &CommonGameSpeed::OnSpeed);
}

void CommonGameSpeed::OnDisabled() {
  // The lobby and the next battle start at normal speed.
  Time::SetScale(1);
}

void CommonGameSpeed::OnGameSpeed() {
  _view->ButtonGroup->SetActive(!_view->ButtonGroup->IsActiveSelf());
  ShowEach(_view->ImageList, [this](int i) { return i == _index; });
  ShowEach(_view->ButtonList, [this](int i) { return i != _index; });
}

void CommonGameSpeed::OnSpeed(int index) {
  _view->ButtonGroup->SetActive(false);
  // Picking the speed already in force only closes the drop-down and asks for no ad.
  if (index == _index) {
    return;
  }
  if (index == kFast) {
    if (_isAd) {
      RefreshGameSpeed(kFast);
      return;
    }
    // Nothing changes yet: CancelCallback applies the normal step, and the fast one waits for
    // OnAdRewarded.
    UIManager::Instance().OpenUI(
        UIDataInfo::CommonTipsPop,
        {CommonTipsType::Ad, std::string(), std::string("tips_ad_desc_3"), std::string("btn_cancel"), std::string(),
         Action(this, &CommonGameSpeed::CancelCallback), Action(this, &CommonGameSpeed::ConfirmCallback)});
  } else if (index == kNormal) {
    RefreshGameSpeed(kNormal);
  }
}

void CommonGameSpeed::CancelCallback() {
  RefreshGameSpeed(kNormal);
}

void CommonGameSpeed::ConfirmCallback() {
  // Owned by this widget: a reward that arrives after the battle has gone changes no speed.
  AdManager::Instance().ShowRewardedAd(AdTypeId::BattleGameSpeed, {this, &CommonGameSpeed::OnAdRewarded});
}

void CommonGameSpeed::OnAdRewarded() {
  _isAd = true;
  RefreshGameSpeed(kFast);
}

void CommonGameSpeed::RefreshGameSpeed(int index) {
  _index = index;
  // Index 0 gives 0 * 0.5 + 1 = 1, index 1 gives 1.5.
  const float speed = static_cast<float>(index) * kSpeedStep + 1;
  _view->ButtonGroup->SetActive(false);
  ShowEach(_view->ImageList, [index](int i) { return i == index; });
  _curSpeed = speed;
  Time::SetScale(speed);
}

}  // namespace velmarsk
