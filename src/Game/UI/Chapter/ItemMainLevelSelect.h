#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/UI/Chapter/ItemMainLevelSelectBase.h"

namespace cfg {
struct PlayLevelMain;
}

namespace velmarsk {

class Sprite;

/// Shows a chapter's picture, and whether the player has reached it.
class ItemMainLevelSelect : public LogicOf<ItemMainLevelSelectBase> {
 public:
  void SetItem(const cfg::PlayLevelMain& chapter);

 private:
  void ShowPicture(const AssetPtr<Sprite>& sprite) const;

  int _chapterId = 0;
};

}  // namespace velmarsk
