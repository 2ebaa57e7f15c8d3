/*
 * Holds the scene references of the lobby's main screen and passes its clicks on. The engine calls
 * a handler, and the inline handlers do nothing but call the matching Action, which the screen's
 * logic has to set. The setters are const because they change the texts and images behind the
 * references, not the references themselves.
 */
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
  // Gems and gold take 64 bits, so a purse above 2,147,483,647 still fits; level, energy and car
  // parts are plain ints.
  void SetGemNum(int64_t amount) const;
  void SeGoldNum(int64_t amount) const;
  void SetCarParts(int count) const;

  /// Tabs count from 1, as the toggles' names do.
  Toggle& ToggleOf(int tab) const;

  void OnBottomToggleChanged(int tab);
  void OnButtonGoldChallengeClick() { OnGoldChallengeClickAction(); }
  void OnJupmToStoreClick(int type) { OnJumpToStoreClickAction(type); }
  void OnCarPartsClick() { OnCarPartsAction(); }
  // Unlike the other four handlers, this one has no Action declared for it below.
  void OnItemUseClick();

  Ref<GameObject> mainStoreUI;
  Ref<GameObject> EquipMain;
  Ref<GameObject> mainUI;
  Ref<GameObject> PlayerSkill;
  Ref<GameObject> TalentMain;
  Ref<GameObject> mainUICar;

  Ref<GameObject> menuToggleGroup;
  Ref<GameObject> expNode;
  Ref<GameObject> _energyBar;
  Ref<GameObject> _geneBar;
  Ref<GameObject> _goldBar;
  Ref<GameObject> _carPartsBar;
  Ref<GameObject> _chChestRedPoint;
  Ref<GameObject> _dailyTaskRedDot;
  /// The seven-day challenge's button, shown while the server runs it.
  Ref<GameObject> SevenDayActivity;

  ActionOf<int, bool> OnBottomToggleChangedAction;
  Action OnGoldChallengeClickAction;
  ActionOf<int> OnJumpToStoreClickAction;
  Action OnCarPartsAction;

 protected:
  void OnStart() override;

 private:
  Ref<Text> TextName;
  Ref<Text> TextLevel;
  Ref<Image> _expFillBar;
  Ref<Text> _expFillBarText;
  Ref<Text> _energyNumText;
  Ref<Text> GemNumText;
  Ref<Text> GoldNumText;
  Ref<Text> _carPartsText;
  Ref<GameObject> EnergyIcon;
  Ref<GameObject> GemIcon;
  Ref<GameObject> GoldIcon;
  // A vector counts from 0 while tabs count from 1, so go through ToggleOf rather than indexing
  // with a tab number.
  std::vector<Ref<Toggle>> BottomToggles;

  // Lists the references, private ones included, and the click handlers by name, but none of the
  // Actions, which are set from code.
  TEMPLATE_FIELDS(MainUIBase, ComponentBase, mainStoreUI, EquipMain, mainUI, PlayerSkill, TalentMain, mainUICar,
                  menuToggleGroup, expNode, _energyBar, _geneBar, _goldBar, _carPartsBar, _chChestRedPoint,
                  _dailyTaskRedDot, SevenDayActivity, TextName, TextLevel, _expFillBar, _expFillBarText, _energyNumText,
                  GemNumText, GoldNumText, _carPartsText, EnergyIcon, GemIcon, GoldIcon, BottomToggles,
                  OnBottomToggleChanged, OnButtonGoldChallengeClick, OnJupmToStoreClick, OnCarPartsClick,
                  OnItemUseClick)
};

}  // namespace velmarsk
