/*
 * Fills the pause window and turns its button clicks into battle actions. The view half takes four
 * counts from its opening arguments and writes them to the labels; the logic half binds the clicks
 * in OnBase and fills weapons, item skills and attributes in OnStart. Leaving goes through a
 * question first, while continuing closes the window directly.
 */
#include "Game/UI/BattleResult/BattlePausePop.h"

#include "Core/Sound/SoundManager.h"
#include "Core/Text/TextPlus.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/BattleMain/BattleItemSkill.h"
#include "Game/UI/BattleMain/BattleWeaponSkillSimple.h"
#include "Game/UI/BattleResult/BattleWindows.h"
#include "Game/UI/BattleResult/ItemAttDesc.h"
#include "Game/UI/Item/CommonItemBubble.h"

namespace velmarsk {

void BattlePausePopBase::OnShow() {
  // Whoever opens the window must pass four ints in just this order: coin, kill, gold, skill
  // currency.
  Init(Para.Get<int>(0), Para.Get<int>(1), Para.Get<int>(2), Para.Get<int>(3));
  BaseUI::OnShow();
}

void BattlePausePopBase::Init(int coin, int kill, int gold, int skillCurrency) {
  SetCoinNum(coin);
  SetKillNum(kill);
  SetGoldNum(gold);
  SetSkillCurrencyNum(skillCurrency);
}

void BattlePausePopBase::SetCoinNum(int value) {
  // This setter and the three below store the number and write the label together, so a getter
  // agrees with what is shown.
  _coinNum = value;
  _coinNumText->SetText(std::to_string(value));
}

void BattlePausePopBase::SetKillNum(int value) {
  _killNum = value;
  _killNumText->SetText(std::to_string(value));
}

void BattlePausePopBase::SetGoldNum(int value) {
  _goldNum = value;
  _goldNumText->SetText(std::to_string(value));
}

void BattlePausePopBase::SetSkillCurrencyNum(int value) {
  _skillCurrencyNum = value;
  _skillCurrencyNumText->SetText(std::to_string(value));
}

void BattlePausePopBase::AddItemOption(Ref<GameObject> cell) {
  cell->SetParent(BattleItemSkillContent);
  // Reset after the new parent is set, because local position and scale are relative to it.
  cell->SetLocalPosition(Vec3(0));
  cell->SetLocalScale(Vec3(1));
}

void BattlePausePop::OnBase() {
  _view->OnContinueClick = {this, &BattlePausePop::Continue};
  _view->OnHomeClick = {this, &BattlePausePop::BackToHome};
  _view->OnDataClick = {this, &BattlePausePop::ShowData};
  _view->OnSoundClick = {this, &BattlePausePop::SetSound};
}

void BattlePausePop::OnStart() {
  InitWeaponUI();
  InitProp();
  InitAtt();
  CommonItemBubble::CreateStaticInstance(_view->Object());
}

void BattlePausePop::InitWeaponUI() {
  BattleWeaponSkillSimple::RefreshWeaponUI(_view->WeaponList);
}

void BattlePausePop::InitProp() {
  BattleItemSkill::FillItemSkillContent(_view->BattleItemSkillContent, {_view, &BattlePausePopBase::AddItemOption});
  // Counted after the fill, so the placeholder shows only when no skill was added.
  _view->SkillEmpty->SetActive(_view->BattleItemSkillContent->ChildCount() == 0);
}

void BattlePausePop::InitAtt() {
  ItemAttDesc::FillAttContent(_view->AttContent);
}

void BattlePausePop::Continue() {
  BattleWindows::CloseAndResume(UIDataInfo::BattlePausePop);
}

void BattlePausePop::ShowData() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleCountPop, Arguments{});
}

void BattlePausePop::SetSound() {
  SoundManager& sound = SoundManager::Instance();
  // Each flag is flipped from its own state: with music muted and effects on, one click leaves
  // music on and effects muted.
  sound.SetMuteMusic(!sound.MuteMusic());
  sound.SetMuteEffect(!sound.MuteEffect());
}

void BattlePausePop::BackToHome() {
  // Nothing is left yet; Confirm runs only from the dialog's leaving side.
  BattleWindows::AskToQuit({this, &BattlePausePop::Confirm});
}

void BattlePausePop::Confirm() {
  BattleWindows::Quit();
}

}  // namespace velmarsk
