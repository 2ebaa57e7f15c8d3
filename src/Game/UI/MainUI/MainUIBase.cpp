/*
 * Writes the player's numbers into the main screen's widgets and maps tab numbers to toggles.
 * MainUI calls the setters, and clicks travel back to it through actions. The maxima of exp and
 * energy are read from UserManager at each call, so a new maximum shows only when its setter next
 * runs.
 */
#include "Game/UI/MainUI/MainUIBase.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/UITools.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

void MainUIBase::OnStart() {
  ComponentBase::OnStart();
  auto& counters = FlyEffectManager::Instance().FlyTargetTransforms;
  counters[FlyType::Energy] = EnergyIcon;
  counters[FlyType::Diamond] = GemIcon;
  counters[FlyType::Gold] = GoldIcon;
  counters[FlyType::Exp] = _expFillBar->Object();
}

void MainUIBase::SetName(std::string name) const {
  TextName->SetText(std::move(name));
}

void MainUIBase::SetLevel(int level) const {
  TextLevel->SetText(std::to_string(level));
}

void MainUIBase::SetExp(int exp) const {
  const int maxExp = UserManager::Instance().MaxExp;
  _expFillBarText->SetText(UITools::GetResItemNumShow(exp) + "/" + UITools::GetResItemNumShow(maxExp));
  // A maximum of 0 gives an empty bar instead of a division by zero. The casts keep the fraction,
  // so 50 of 200 fills 0.25 where integers would give 0.
  _expFillBar->fillAmount = maxExp > 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0;
}

void MainUIBase::SetEnergyNum(int energy) const {
  _energyNumText->SetText(fmt::format("{0}/{1}", energy, UserManager::Instance().MaxEnergy));
}

void MainUIBase::SetGemNum(int64_t amount) const {
  GemNumText->SetText(UITools::GetResItemNumShow(amount));
}

void MainUIBase::SeGoldNum(int64_t amount) const {
  GoldNumText->SetText(UITools::GetResItemNumShow(amount));
}

void MainUIBase::SetCarParts(int count) const {
  _carPartsText->SetText(std::to_string(count));
}

Toggle& MainUIBase::ToggleOf(int tab) const {
  // Tab 3 is BottomToggles[2]; a number outside the list throws instead of reading past its end.
  return tab >= 1 && tab <= std::ssize(BottomToggles) ? *BottomToggles[tab - 1]
                                                      : throw Error("there is no tab {}", tab);
}

void MainUIBase::OnBottomToggleChanged(int tab) {
  // The call brings only the tab, so the toggle's state is read here and passed along, off as well
  // as on.
  OnBottomToggleChangedAction(tab, ToggleOf(tab).IsOn());
}

void MainUIBase::OnItemUseClick() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleChestSkillPop, {0});
}

}  // namespace velmarsk
