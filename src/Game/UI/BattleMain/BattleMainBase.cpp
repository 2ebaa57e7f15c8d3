/*
 * Puts the values it is handed into the battle screen's texts and bars, and runs the warning
 * banner and the boss state itself. EventComingState raises the banner and starts HideWarning,
 * which takes it down later. StartBattleBoss swaps the clock and the normal bar for the boss's
 * name and bar, and ExitBossState swaps them back.
 */
#include "Game/UI/BattleMain/BattleMainBase.h"

#include <algorithm>

#include "Core/Text/TextPlus.h"
#include "Data/Rows/BattleLevels.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Routines.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

constexpr float kWarningHold = 1;
constexpr float kWarningFade = 1;

}  // namespace

void BattleMainBase::OnStart() {
  ComponentBase::OnStart();
  debugBtn->SetActive(false);
}

void BattleMainBase::SetTimeText(std::string time) {
  timeText->SetText(std::move(time));
}

void BattleMainBase::UpdateLevel(int level) {
  levelText->SetText(std::to_string(level));
}

void BattleMainBase::UpdateKillNumber(int kills) {
  killNumberText->SetText(std::to_string(kills));
}

void BattleMainBase::UpdateSkillCurrencyNumber(int currency) {
  skillGoldText->SetText(std::to_string(currency));
}

void BattleMainBase::UpdateGoldCoin(int gold) {
  goldNumberText->SetText(std::to_string(gold));
}

// 30 of 40 fills the bar to 0.75. The test for a total above 0 also keeps the division from a zero
// or negative need.
void BattleMainBase::SetExpBar(float cur, float total) {
  expBar->fillAmount = total > 0 ? std::clamp(cur / total, 0.0f, 1.0f) : 1.0f;
}

void BattleMainBase::SetHpBar(float rate) {
  bossHp->fillAmount = std::clamp(rate, 0.0f, 1.0f);
}

void BattleMainBase::SetBossName(const std::string& key) {
  bossName->SetText(key);
}

void BattleMainBase::SetAdButton(bool /*show*/) {
  buttonMagnetic->SetActive(false);
  buttonSpeedUp->SetActive(true);
}

void BattleMainBase::ShowBossName(int groupId) {
  // The screen only hears of the boss; a group without a row is the spawning's to report, and shows no name here.
  const cfg::BattleMonsterGroup* group = Tables().TbBattleMonsterGroup.GetOrDefault(groupId);
  SetBossName(group ? group->Name : std::string());
}

void BattleMainBase::EventComingState(int groupId) {
  const bool boss = groupId != 0;
  // The boss's bar is filled and named already at the warning; StartBattleBoss shows it later and
  // does not fill it again.
  if (boss) {
    SetHpBar(1);
    ShowBossName(groupId);
  }
  bossWarnText->SetActive(boss);
  monsterTideWarnText->SetActive(!boss);
  warnTip->SetActive(true);
  warnTipAnimator->Rewind();
  StartCoroutineWithCallBack(HideWarning());
}

Task<> BattleMainBase::HideWarning() {
  co_await Wait::Seconds(warnTipAnimator->ClipLength());
  co_await Wait::Seconds(kWarningHold);
  co_await Tween::Fade(canvasGroup, 0, kWarningFade).Finished();
  warnTip->SetActive(false);
  // The fade leaves the group at alpha 0, and the next warning would come up invisible. It is
  // restored only after the banner is hidden, so the banner does not flash up again.
  canvasGroup->alpha = 1;
}

void BattleMainBase::StartBattleBoss(const std::vector<int>& groups) {
  timeText->Object().SetActive(false);
  normalBar->SetActive(false);
  bossBar->SetActive(true);
  bossName->Object().SetActive(true);
  // Only the first group gives the name; an empty list leaves the name as it stands.
  if (!groups.empty()) {
    ShowBossName(groups.front());
  }
}

void BattleMainBase::ExitBossState() {
  timeText->Object().SetActive(true);
  normalBar->SetActive(true);
  bossName->Object().SetActive(false);
  bossBar->SetActive(false);
}

}  // namespace velmarsk
