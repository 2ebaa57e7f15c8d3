/*
 * Lists the role's weapon groups with the damage each dealt and its share of the total. Init takes
 * the skills and the damage table from the fight, Banners turns them into plain rows without
 * touching the view, and Init then makes a cell for each. Closing resumes the battle through
 * BattleWindows, while going home asks first and quits only on confirmation.
 */
#include "Game/UI/BattleResult/BattleCountPop.h"

#include "Data/Rows/BattleSkills.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/BattleResult/BattleWindows.h"
#include "Game/UI/SkillChoice/ItemSkillBannerBase.h"

namespace velmarsk {
namespace {

// The main gun deals its damage under two groups, which the list shows as one.
constexpr int kMainGroup = 121;
constexpr int kMainSecondGroup = 122;

}  // namespace

// The damage table comes by value, so merging the main gun's groups leaves the fight's own table
// as it is.
std::vector<BattleCountPop::Banner> BattleCountPop::Banners(const std::vector<const cfg::BattleSkillNew*>& skills,
                                                            OrderedMap<int, int> damage) {
  OrderedMap<int, const cfg::BattleSkillNew*> firstOfGroup;
  for (const cfg::BattleSkillNew* skill : skills) {
    // The first skill found for a group lends its id to the row; later ones of that group add
    // none.
    if (!firstOfGroup.contains(skill->WeaponGroup)) {
      firstOfGroup[skill->WeaponGroup] = skill;
    }
  }
  if (damage.contains(kMainGroup) && damage.contains(kMainSecondGroup)) {
    // With 300 under 121 and 100 under 122, group 121 becomes 400. The erase keeps the 100 from
    // entering the sum twice.
    damage[kMainGroup] += damage[kMainSecondGroup];
    damage.erase(kMainSecondGroup);
  }
  // Wider than the entries, so that adding several large int values does not overflow.
  int64_t sum = 0;
  for (const auto& [group, dealt] : damage) {
    sum += dealt;
  }
  std::vector<Banner> banners;
  for (const auto& [group, skill] : firstOfGroup) {
    if (group == kMainSecondGroup) {
      continue;
    }
    // A group that has dealt nothing may have no entry; it still gets a row, with 0.
    const int* dealt = damage.Find(group);
    const int dmg = dealt ? *dealt : 0;
    // The zero check avoids a division by zero before any damage is dealt. Otherwise 400 of 1600
    // gives 0.25.
    banners.push_back({skill->Id, dmg, sum == 0 ? 0 : static_cast<float>(dmg) / static_cast<float>(sum)});
  }
  return banners;
}

void BattleCountPop::OnBase() {
  _view->Init = {this, &BattleCountPop::Init};
  _view->OnBackToHomeAction = {this, &BattleCountPop::BackToHome};
}

void BattleCountPop::OnStart() {
  Init();
}

void BattleCountPop::Init() {
  const FightManager& fight = FightManager::Instance();
  const std::shared_ptr<IRole> role = fight.GetMainRole();
  const OrderedMap<int, int>* damage = fight.GetRoleDamageDictionary();
  // Without a role or a damage table the list gets no rows.
  if (!role || !damage) {
    return;
  }
  for (const Banner& banner : Banners(role->GetSkills(), *damage)) {
    const Ref<ItemSkillBannerBase> row =
        Instantiate(_view->SkillBannerPrefab, _view->Content)->GetComponentInChildren<ItemSkillBannerBase>();
    row->Init(banner.skillId, banner.damage, banner.share);
  }
}

void BattleCountPop::Close() {
  BattleWindows::CloseAndResume(UIDataInfo::BattleCountPop);
}

void BattleCountPop::BackToHome() {
  BattleWindows::AskToQuit({this, &BattleCountPop::Confirm});
}

void BattleCountPop::Confirm() {
  BattleWindows::Quit();
}

}  // namespace velmarsk
