/*
 * Fills in the battle tab's picture and title, and makes its inventory button the place that item
 * effects fly to. Pictures load asynchronously, and _wantedPicture decides which arrival may still
 * be shown.
 */
#include "Game/UI/MainUI/MainUIBattleBase.h"

#include "Core/Load/LoadManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Const/ResPath.h"

namespace velmarsk {

void MainUIBattleBase::OnStart() {
  ComponentBase::OnStart();
  FlyEffectManager::Instance().FlyTargetTransforms[FlyType::Item] = ButtonInventory;
}

void MainUIBattleBase::SetIconMission(const std::string& picture) {
  _wantedPicture = picture;
  const auto show = [this, picture](const AssetPtr<Sprite>& sprite) {
    // If A is asked for and then B, a late A no longer matches and is dropped. The lambda holds
    // its own copy of the name to compare, since _wantedPicture moves on.
    if (picture == _wantedPicture) {
      IconMission->sprite = sprite;
    }
  };
  LoadManager::Instance().LoadAsync<Sprite>(fmt::format("{}{}", ResPath::MissionPicPath, picture), {this, show});
}

void MainUIBattleBase::SetStageName(std::string name) const {
  TextStageName->SetText(std::move(name));
}

}  // namespace velmarsk
