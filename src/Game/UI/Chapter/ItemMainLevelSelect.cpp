/*
 * Puts a chapter on a card that may be reused for another: the lock is set at once, the picture
 * when its load ends.
 */
#include "Game/UI/Chapter/ItemMainLevelSelect.h"

#include "Core/Load/LoadManager.h"
#include "Engine/UI/Image.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

void ItemMainLevelSelect::SetItem(const cfg::PlayLevelMain& chapter) {
  _chapterId = chapter.Id;
  // With the player at chapter 3, card 3 is open and card 4 locked.
  _view->ImageMissonLock->SetActive(UserManager::Instance().Chapter() < chapter.Id);
  // Takes away the former chapter's picture, which would otherwise stay up during the load.
  ShowPicture(nullptr);
  auto show = [this, id = chapter.Id](const AssetPtr<Sprite>& sprite) {
    if (id == _chapterId) {  // A fast swipe can hand the card to another chapter before this arrives.
      ShowPicture(sprite);
    }
  };
  LoadManager::Instance().LoadAsync<Sprite>(fmt::format("{}{}", ResPath::MissionPicPath, chapter.Picture),
                                            {this, show});
}

void ItemMainLevelSelect::ShowPicture(const AssetPtr<Sprite>& sprite) const {
  for (const Ref<Image>& image : {_view->ImageMisson, _view->ImageMissonMask}) {
    image->sprite = sprite;
    image->SetEnabled(sprite != nullptr);
  }
}

}  // namespace velmarsk
