#include "Game/UI/Store/ChestProbabilityPop.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Base/Routines.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Layout.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Store/QualityType.h"

namespace velmarsk {
namespace {

constexpr std::string_view kTierQualities = "2";
constexpr std::string_view kChanceKey = "shop_chest_probability";

/// The entries of a cell, split at ","; blank ones are skipped.
std::vector<std::string> Entries(std::string_view text) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    if (end > start) {
      entries.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return entries;
}

struct Entry {
  int quality = 0;
  int rewardId = 0;
  int weight = 0;
};

Entry ReadEntry(const std::string& text) {
  const std::vector<std::string> parts = GameTool::ConvertStringTo1DArray1WithString(text);
  if (parts.size() != 3) {
    throw Error("the odds entry '{}' is not quality|reward|weight", text);
  }
  return {GameTool::ParseInt(parts[0]), GameTool::ParseInt(parts[1]), GameTool::ParseInt(parts[2])};
}

ChestOddsTier ReadTier(const Entry& entry, int total) {
  const cfg::CommonQuality* quality = Tables().TbCommonQuality.Get(std::string(kTierQualities), entry.quality);
  if (!quality) {
    throw Error("TbCommonQuality has no odds tier {}", entry.quality);
  }
  ChestOddsTier tier{.titleKey = quality->Name};
  for (const std::string& part : Entries(Tables().TbReward[entry.rewardId].Content)) {
    tier.items.push_back({GameTool::ParseInt(GameTool::ConvertStringTo1DArray1WithString(part).front()), 1});
  }
  if (tier.items.empty()) {
    throw Error("reward {} of an odds tier has no items", entry.rewardId);
  }
  // A tier that begins with something other than equipment has no top grade.
  const cfg::EquipMain* equip = Tables().TBEquipMain.GetOrDefault(tier.items.front().id);
  tier.pro = equip && equip->Sequip == 1;
  const float chance = total == 0 ? 0.0f : static_cast<float>(entry.weight) / static_cast<float>(total) * 100.0f;
  tier.chance = fmt::format("{:.2f}%", chance);
  return tier;
}

}  // namespace

std::vector<ChestOddsTier> ChestProbabilityPop::TiersOf(int id) {
  // Every entry counts towards the total, so one that does not read leaves no chance to show. Past that, the first
  // tier that does not read ends the list, and the tiers before it stay.
  std::vector<ChestOddsTier> tiers;
  Guard(fmt::format("the odds of chest {}", id), [&] {
    std::vector<Entry> entries;
    int total = 0;
    for (const std::string& text : Entries(Tables().TbShopChest[id].Probability)) {
      entries.push_back(ReadEntry(text));
      total += entries.back().weight;
    }
    for (const Entry& entry : entries) {
      tiers.push_back(ReadTier(entry, total));
    }
  });
  return tiers;
}

void ChestProbabilityPop::OnStart() {
  Routines::Start(this, Init(_view->Para.Get<int>(0)));
}

void ChestProbabilityPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::ChestProbabilityPop);
}

Task<> ChestProbabilityPop::Init(int id) {
  for (const ChestOddsTier& tier : TiersOf(id)) {
    const Ref<QualityTypeBase> row = Instantiate(_view->ItemPrefab, _view->Content);
    row->Object().SetActive(true);
    row->Init(tier.items, tier.titleKey, kChanceKey, tier.chance, tier.pro);
  }
  // Rows of different heights are placed before anyone sees them.
  co_await Wait::EndOfFrame();
  LayoutDriver::Rebuild(*_view->Content);
}

}  // namespace velmarsk
