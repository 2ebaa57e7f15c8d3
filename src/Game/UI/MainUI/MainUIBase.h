#pragma once

#include <string>
#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Text;
class Toggle;

/// The lobby's main screen: the player's card and purse at the top, six tabs at the bottom, and their pages between.
class MainUIBase : public ComponentBase {
 public:
  void SetName(std::string name) const;
  void SetLevel(int level) const;
  void SetExp(int exp) const;
  void SetEnergyNum(int energy) const;
  void SetGemNum(int64_t amount) const;
  void SeGoldNum(int64_t amount) const;
  void SetCarParts(int count) const;

  /// Tabs count from 1, as the toggles' names do.
  Toggle& ToggleOf(int tab) const;

  void OnBottomToggleChanged(int tab);
  void OnButtonGoldChallengeClick() { GoldChallengeClicked(); }
  void OnJupmToStoreClick(int type) { JumpToStoreClicked(type); }
  void OnCarPartsClick() { OnCarPartsAction(); }
  void OnItemUseClick();

  Ref<GameObject> mainStoreUI;
  Ref<GameObject> EquipMain;
  Ref<GameObject> mainUI;
  Ref<GameObject> PlayerSkill;
  Ref<GameObject> TalentMain;
  Ref<GameObject> mainUICar;

  Ref<GameObject> menuToggleGroup;
  Ref<GameObject> expNode;
  Ref<GameObject> energyBar;
  Ref<GameObject> geneBar;
  Ref<GameObject> goldBar;
  Ref<GameObject> carPartsBar;
  Ref<GameObject> chChestRedPoint;
  Ref<GameObject> dailyTaskRedDot;
  /// The seven-day challenge's button, shown while the server runs it.
  Ref<GameObject> SevenDayActivity;

  ActionOf<int, bool> BottomToggleChanged;
  Action GoldChallengeClicked;
  ActionOf<int> JumpToStoreClicked;
  Action OnCarPartsAction;

 protected:
  void OnStart() override;

 private:
  Ref<Text> _textName;
  Ref<Text> _textLevel;
  Ref<Image> _expFillBar;
  Ref<Text> _expFillBarText;
  Ref<Text> _energyNumText;
  Ref<Text> _gemNumText;
  Ref<Text> _goldNumText;
  Ref<Text> _carPartsText;
  Ref<GameObject> _energyIcon;
  Ref<GameObject> _gemIcon;
  Ref<GameObject> _goldIcon;
  std::vector<Ref<Toggle>> _bottomToggles;

  TEMPLATE_FIELDS(MainUIBase, ComponentBase, mainStoreUI, EquipMain, mainUI, PlayerSkill, TalentMain, mainUICar,
                  menuToggleGroup, expNode, energyBar, geneBar, goldBar, carPartsBar, chChestRedPoint, dailyTaskRedDot,
                  SevenDayActivity, _textName, _textLevel, _expFillBar, _expFillBarText, _energyNumText, _gemNumText,
                  _goldNumText, _carPartsText, _energyIcon, _gemIcon, _goldIcon, _bottomToggles, OnBottomToggleChanged,
                  OnButtonGoldChallengeClick, OnJupmToStoreClick, OnCarPartsClick, OnItemUseClick)
};

}  // namespace velmarsk
