#pragma once

#include "Game/UI/Chapter/MainLevelSelectBase.h"

namespace cfg {
struct PlayLevelMain;
}

namespace velmarsk {

/// Lets the player look through every chapter, and pick one that is unlocked for the battle tab.
class MainLevelSelect : public LogicOf<MainLevelSelectBase> {
 public:
  void OnBase() override;
  void OnShow() override { SetItems(); }
  void Close() override;

 private:
  void SetItems();
  void OnScrollEnd(int dataIndex);
  void OnButtonSelectClick();
  void SetLevelInfoActive(bool active) const;

  /// The chapter that last came to rest in the middle.
  const cfg::PlayLevelMain* _dataSelected = nullptr;
};

}  // namespace velmarsk
