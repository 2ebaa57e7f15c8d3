#pragma once

#include <vector>

#include "Engine/UI/Button.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class BattleWeaponSkillSimpleBase;
class TextPlus;

/// The view of the older pause window: the weapons, the item skills and the attributes, four counts, and the buttons to
/// go on, go home, see the statistics and switch the sound.
class BattlePausePopBase : public BaseUI {
 public:
  void OnShow() override;
  /// Shows the four counts.
  void Init(int coin, int kill, int gold, int skillCurrency);

  int CoinNum() const { return _coinNum; }
  void SetCoinNum(int value);
  int KillNum() const { return _killNum; }
  void SetKillNum(int value);
  int GoldNum() const { return _goldNum; }
  void SetGoldNum(int value);
  int SkillCurrencyNum() const { return _skillCurrencyNum; }
  void SetSkillCurrencyNum(int value);

  /// Of the three upper slots.
  int CurrentUpSlot() const { return _currentUpSlot; }
  void SetCurrentUpSlot(int value) { _currentUpSlot = value % 3; }
  /// Of the three lower slots, 3 to 5.
  int CurrentDownSlot() const { return _currentDownSlot; }
  void SetCurrentDownSlot(int value) { _currentDownSlot = (value - 3) % 3 + 3; }

  /// Makes `cell` one of the item skills.
  void AddItemOption(Ref<GameObject> cell);

  void ClickContinue() { OnContinueClick(); }
  void ClickHome() { OnHomeClick(); }
  void ClickData() { OnDataClick(); }
  void ClickSound() { OnSoundClick(); }

  // Each adds to its button a listener that calls `action` with `parameter`, after taking every other listener off when
  // `clear` is set.
  template <class T>
  void AddContinueClickEvent(ActionOf<T> action, T parameter, bool clear) {
    AddClickEvent(_continueBtn, std::move(action), std::move(parameter), clear);
  }
  template <class T>
  void AddDataClickEvent(ActionOf<T> action, T parameter, bool clear) {
    AddClickEvent(_dataBtn, std::move(action), std::move(parameter), clear);
  }
  template <class T>
  void AddHomeClickEvent(ActionOf<T> action, T parameter, bool clear) {
    AddClickEvent(_homeBtn, std::move(action), std::move(parameter), clear);
  }
  template <class T>
  void AddSoundClickEvent(ActionOf<T> action, T parameter, bool clear) {
    AddClickEvent(_soundBtn, std::move(action), std::move(parameter), clear);
  }

  Ref<TextPlus> _coinNumText;
  Ref<TextPlus> _skillCurrencyNumText;
  Ref<TextPlus> _killNumText;
  Ref<TextPlus> _goldNumText;
  Ref<Button> _continueBtn;
  Ref<Button> _homeBtn;
  Ref<Button> _dataBtn;
  Ref<Button> _soundBtn;
  std::vector<Ref<BattleWeaponSkillSimpleBase>> WeaponList;
  Ref<GameObject> BattleItemSkillContent;
  Ref<GameObject> AttContent;
  /// Stands in for the item skills while there are none.
  Ref<GameObject> SkillEmpty;

  Action OnContinueClick;
  Action OnHomeClick;
  Action OnDataClick;
  Action OnSoundClick;

 private:
  template <class T>
  void AddClickEvent(Ref<Button> button, ActionOf<T> action, T parameter, bool clear) {
    if (clear) {
      button->onClick.RemoveAllListeners();
    }
    button->onClick += {this, [action = std::move(action), parameter = std::move(parameter)] { action(parameter); }};
  }

  int _coinNum = 0;
  int _killNum = 0;
  int _goldNum = 0;
  int _skillCurrencyNum = 0;
  int _currentUpSlot = 0;
  int _currentDownSlot = 3;

  TEMPLATE_FIELDS(BattlePausePopBase, BaseUI, _coinNumText, _skillCurrencyNumText, _killNumText, _goldNumText,
                  _continueBtn, _homeBtn, _dataBtn, _soundBtn, WeaponList, BattleItemSkillContent, AttContent,
                  SkillEmpty, ClickContinue, ClickHome, ClickData, ClickSound)
};

}  // namespace velmarsk
