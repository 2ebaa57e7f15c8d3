/*
 * Runs the chest from draw to payout to reveal. OnShow pauses the battle and draws the rewards;
 * OnOpenClick grants them, then starts the chain WaitForAnimatorPlayFinish, InitSlot,
 * InitRewardItem. OnSkipClick sets _isSkip, which the chain tests between its waits, and starts an
 * InitRewardItem of its own; _startShowReward lets only one of the two build the list.
 * EndRewardList sets _isPlayEnd, and from then on a back tap closes the window.
 */
#include "Game/UI/BattleChest/BattleChestSkillPop.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Routines.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/GameToolLists.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/BattleChest/BattlePauseHold.h"

namespace velmarsk {
namespace {

/// The element whose Param draws the number of rewards: count|weight,...
constexpr int kChestElement = 401;
/// Gold entries: amount|weight|icon|name key|description key,...
constexpr int kGoldEntries = 522;
/// Extra seconds after the lid, for 1 or 2 rewards, 3 or 4, and 5: s|s|s.
constexpr int kOpenSeconds = 528;

// The parts of a gold entry.
constexpr size_t kGoldAmount = 0;
constexpr size_t kGoldWeight = 1;
constexpr size_t kGoldIcon = 2;
constexpr size_t kGoldName = 3;
constexpr size_t kGoldDesc = 4;
// DrawGold demands exactly this many parts, so AddGoldRow can index an entry without checking it
// again.
constexpr size_t kGoldParts = 5;

constexpr std::string_view kSkillIcons = "Image/BattleSkill/";

AssetPtr<Sprite> SkillIcon(std::string_view name) {
  return UITools::GetIconSprite(std::string(kSkillIcons) + std::string(name));
}

}  // namespace

void SkillChestItem::SetEnable(bool enable) const {
  LightBar->SetActive(enable);
  SetRewardDisplay(enable);
}

void SkillChestItem::SetRewardDisplay(bool show) const {
  RewardDisplay1->SetActive(show);
  RewardDisplay2->SetActive(show);
}

void BattleChestSkillPop::OnBase() {
  _view->_onOpenClick = {this, &BattleChestSkillPop::OnOpenClick};
  _view->_onSkipClick = {this, &BattleChestSkillPop::OnSkipClick};
  _view->OnBackTapCallback = {this, &BattleChestSkillPop::OnBackTapCallback};
}

void BattleChestSkillPop::OnStart() {
  // Speed 0 holds the lid in place until OnOpenClick sets it to 1.
  _view->OpenAnimator->speed = 0;
  _startShowReward = false;
}

void BattleChestSkillPop::OnShow() {
  FightManager& fight = FightManager::Instance();
  // The lobby's item use shows the chest too: with no battle there is nothing to hold, and nothing would give it back.
  if (fight.BattleUICanvas) {
    fight.PauseFight();
  }
  _isPlayEnd = false;
  _view->BtnSkip->SetActive(false);
  const int drawn = GameTool::GetRandomIntByWeight(Tables().TbBattleLevelEleMent[kChestElement].Param);
  // Slots and items are both indexed by place, so the shorter list sets the limit: a draw of 5
  // with 4 slots and 5 items gives 4.
  _skillNum = std::clamp(drawn, 0, static_cast<int>(std::min(_view->RewardSlots.size(), _view->Items.size())));
  // Leaving here keeps _isPrepared false, so ShownPlaces is 0. The chest can still be opened and
  // closed: the chain runs through to an empty list, and EndRewardList unlocks the close.
  if (!fight.GetMainRole()) {
    return;
  }
  _isPrepared = true;
  Initialize();
  _options = SkillOptions(_skillNum);
  for (size_t i = 0; i < _options.size(); ++i) {
    _view->RewardSlots[i]->Icon->sprite = SkillIcon(Tables().TbBattleSkillNew[_options[i]].Icon);
  }
  // Places below _options.size() belong to skills, and DrawGold fills the rest up to _skillNum.
  if (std::ssize(_options) < _skillNum) {
    DrawGold();
  }
}

std::vector<int> BattleChestSkillPop::SkillOptions(int /*count*/) {
  return {};
}

// Checks and weighs all entries before the first draw, so a malformed one throws before any gold
// is counted. Entries keep their weight after a draw, and the same one may fill several places.
void BattleChestSkillPop::DrawGold() {
  const auto entries = GameTool::ConvertStringTo2DStringList(GameTool::GetDataConfig<std::string>(kGoldEntries));
  OrderedMap<int, int> weights;
  for (size_t row = 0; row < entries.size(); ++row) {
    if (entries[row].size() != kGoldParts) {
      throw Error("TbDataConfig {}: entry {} has {} parts, not {}", kGoldEntries, row, entries[row].size(), kGoldParts);
    }
    // Keyed by row number, so that the weighted draw returns an index into entries.
    weights[static_cast<int>(row)] = GameTool::ParseInt(entries[row][kGoldWeight]);
  }
  _golds.emplace();
  for (int slot = static_cast<int>(_options.size()); slot < _skillNum; ++slot) {
    const std::vector<std::string>& entry = entries.at(GameTool::GetRandomIntByWeight(weights));
    _golds->push_back(entry);
    // Only counted here and paid as one sum by OnOpenClick: places with 50 and 100 add 150.
    coin += GameTool::ParseInt(entry[kGoldAmount]);
    _view->RewardSlots[slot]->Icon->sprite = SkillIcon(entry[kGoldIcon]);
  }
}

void BattleChestSkillPop::Initialize() const {
  for (const Ref<SkillChestSlot>& slot : _view->RewardSlots) {
    slot->Object().SetActive(false);
  }
}

void BattleChestSkillPop::OnOpenClick() {
  // A second click would grant the skills and the gold again and start a second chain.
  if (_isOpened) {
    return;
  }
  _isOpened = true;
  _view->BtnOpen->SetActive(false);
  _view->BtnSkip->SetActive(true);
  _view->OpenAnimator->speed = 1;
  // Rewards are granted before the first wait, so neither a skip nor the length of the animations
  // changes what the player gets.
  if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole()) {
    for (const int id : _options) {
      role->AddBattleSkill(Tables().TbBattleSkillNew[id]);
    }
  }
  if (coin > 0) {
    EventCenter::Instance().Emit<int>(EventId::GoldCoinUpdate, coin);
  }
  _view->StartRoutine(WaitForAnimatorPlayFinish());
}

float BattleChestSkillPop::ExtraOpenSeconds() const {
  const std::vector<int> seconds =
      GameTool::ConvertStringTo1DArray1(GameTool::GetDataConfig<std::string>(kOpenSeconds));
  // Integer division puts two counts on one entry: 1 and 2 give index 0, 3 and 4 give 1, 5 gives
  // 2. The max keeps an empty chest at index 0, since -1 has no entry.
  const size_t index = static_cast<size_t>(std::max(_skillNum - 1, 0) / 2);
  if (index >= seconds.size()) {
    throw Error("TbDataConfig {}: no entry {} for a chest of {}", kOpenSeconds, index, _skillNum);
  }
  return static_cast<float>(seconds[index]);
}

int BattleChestSkillPop::ShownPlaces() const {
  return _isPrepared ? _skillNum : 0;
}

Task<> BattleChestSkillPop::WaitForAnimatorPlayFinish() {
  for (int i = 0; i < ShownPlaces(); ++i) {
    _view->Items[i]->SetEnable(true);
  }
  co_await Wait::Seconds(_view->OpenAnimator->ClipLength() + ExtraOpenSeconds());
  // A skip does not cut the wait short. It has started its own list by now, so this chain ends
  // here.
  if (_isSkip) {
    co_return;
  }
  co_await InitSlot();
}

Task<> BattleChestSkillPop::InitSlot() {
  for (int i = 0; i < ShownPlaces(); ++i) {
    // Tested before each place. A skip during the last place's wait comes too late for this test
    // and is left to _startShowReward in InitRewardItem.
    if (_isSkip) {
      co_return;
    }
    _view->Items[i]->SetRewardDisplay(false);
    const Ref<SkillChestSlot> slot = _view->RewardSlots[i];
    slot->Object().SetActive(true);
    co_await Wait::Seconds(slot->Animator->ClipLength());
  }
  co_await InitRewardItem(false);
}

Task<> BattleChestSkillPop::InitRewardItem(bool isInSkip) {
  // The chain and a skip can both arrive here. The flag is set before the first wait, so the first
  // one builds the list and the other leaves without clearing or repeating its rows.
  if (_startShowReward) {
    co_return;
  }
  _startShowReward = true;
  _view->BtnSkip->SetActive(false);
  _view->BattleChestPop->SetActive(true);
  _view->TextDescObj->SetActive(false);
  _view->BtnChestPopClose->interactable = false;
  UITools::DestroyAllChildren(_view->Content);
  // A skip is refused once the list has begun, so this loop always runs to its end.
  for (const int id : _options) {
    if (_isSkip && !isInSkip) {
      co_return;
    }
    AddSkillRow(id);
    co_await Wait::Seconds(_view->ItemShowInterval);
  }
  // Unset when DrawGold did not run, as in a chest opened without a role.
  if (_golds) {
    for (const std::vector<std::string>& gold : *_golds) {
      if (_isSkip && !isInSkip) {
        co_return;
      }
      AddGoldRow(gold);
      co_await Wait::Seconds(_view->ItemShowInterval);
    }
  }
  EndRewardList();
}

void BattleChestSkillPop::AddSkillRow(int skillId) const {
  const cfg::BattleSkillNew& skill = Tables().TbBattleSkillNew[skillId];
  const Ref<RewardItem> row = Instantiate(_view->BattleChestPopItem, _view->Content);
  row->Object().SetActive(true);
  row->Init(SkillIcon(skill.Icon), skill.Name, skill.Desc, SkillCountText(skill));
}

void BattleChestSkillPop::AddGoldRow(const std::vector<std::string>& gold) const {
  const Ref<RewardItem> row = Instantiate(_view->BattleChestPopItem, _view->Content);
  row->Object().SetActive(true);
  row->Init(SkillIcon(gold[kGoldIcon]), gold[kGoldName], gold[kGoldDesc], gold[kGoldAmount]);
}

void BattleChestSkillPop::EndRewardList() {
  _view->TextDescObj->SetActive(true);
  _view->BtnChestPopClose->interactable = true;
  _isPlayEnd = true;
}

std::string BattleChestSkillPop::SkillCountText(const cfg::BattleSkillNew& skill) {
  const GameTool::IntRows attributes = GameTool::ConvertStringTo2DArray1(skill.Attributes);
  // The first row must hold two numbers, because both are read by index below.
  if (attributes.empty() || attributes.front().size() < 2) {
    return "";
  }
  return UITools::GetBuffNum(attributes.front()[0], attributes.front()[1], BuffTable::BattleAttribute);
}

void BattleChestSkillPop::OnSkipClick() {
  // Without the _isOpened test the list could run, and the window be closed, before OnOpenClick
  // had granted anything.
  if (_isSkip || !_isOpened || _startShowReward) {
    return;
  }
  _isSkip = true;
  _view->BtnSkip->SetActive(false);
  _view->OpenAnimator->SetParameter("SkipOpen", 1);
  // Starts from place 0 however far InitSlot has come, so that all shown places end in the same
  // state.
  for (int i = 0; i < ShownPlaces(); ++i) {
    _view->Items[i]->SetRewardDisplay(false);
    const Ref<SkillChestSlot> slot = _view->RewardSlots[i];
    slot->Object().SetActive(true);
    slot->Animator->Replay(0.99f);
  }
  // True exempts this routine from the _isSkip tests in the row loops, which would otherwise end
  // it before its first row.
  _view->StartRoutine(InitRewardItem(true));
}

// One tap has three outcomes by state: nothing before the chest is opened, a skip while the reveal
// runs, a close once the list is complete.
void BattleChestSkillPop::OnBackTapCallback() {
  if (!_isOpened) {
    return;
  }
  if (!_isPlayEnd) {
    OnSkipClick();
    return;
  }
  // Closed first, so that a window waiting behind this one opens and keeps the battle paused.
  UIManager::Instance().CloseUI(UIDataInfo::BattleChestSkillPop);
  // Does nothing when there is no battle canvas, which matches OnShow: it paused nothing in that
  // case.
  BattlePauseHold::Release(UIDataInfo::BattleChestSkillPop);
}

}  // namespace velmarsk
