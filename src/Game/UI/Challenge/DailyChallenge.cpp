#include "Game/UI/Challenge/DailyChallenge.h"

#include "Core/Text/LocalManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

constexpr int kAffixColorsConfig = 905;

/// In hex digits.
std::string ColorOf(const cfg::PlayAffixes& affix) {
  for (const auto& entry : GameTool::ConvertStringTo2DStringList(GameTool::DataConfigText(kAffixColorsConfig))) {
    if (entry.size() >= 2 && GameTool::ParseInt(entry[0]) == affix.Type) {
      return entry[1];
    }
  }
  throw Error("TbDataConfig {} has no colour for the type of affix {}", kAffixColorsConfig, affix.Id);
}

}  // namespace

std::vector<ItemInfo> DailyChallenge::GetAffixesInfos(int battleId, int diff) {
  const cfg::PlaychallengeDaily& battle = Tables().TBPlaychallengeDaily[battleId];
  const std::string& ids = diff == 1 ? battle.AffixesLevel1 : diff == 2 ? battle.AffixesLevel2 : battle.AffixesLevel3;
  std::vector<ItemInfo> infos;
  for (const int id : GameTool::ConvertStringTo1DArray1(ids)) {
    const cfg::PlayAffixes& affix = Tables().TBPlayAffixes[id];
    ItemInfo& info = infos.emplace_back();
    info.Icon = UITools::GetIconSprite(fmt::format("{}{}", ResPath::PlayAffixesPath, affix.Image));
    info.Name = fmt::format("<color=#{}>{}</color>", ColorOf(affix), LocalManager::GetText(affix.Name));
    info.Desc = affix.Desc;
  }
  return infos;
}

void DailyChallenge::ShowAffixesInfos(int battleId, int diff, Action closeCallBack) {
  UIManager::Instance().OpenUI(UIDataInfo::BattleAffixes, std::move(closeCallBack), {GetAffixesInfos(battleId, diff)});
}

}  // namespace velmarsk
