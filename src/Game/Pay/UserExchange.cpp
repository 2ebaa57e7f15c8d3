/*
 * Builds an offer from its table row and the stored purchase count, and works out the gem bonus
 * from that count.
 */
#include "Game/Pay/UserExchange.h"

#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

std::optional<UserExchange> UserExchange::Create(int id) {
  return Create(UserExchangeStorage{id, 0});
}

// The count is held at 0 or more, so a damaged save cannot stretch a bonus.
std::optional<UserExchange> UserExchange::Create(const UserExchangeStorage& stored) {
  const cfg::Exchange* row = Tables().TbExchange.GetOrDefault(stored.Id);
  if (!row) {
    return std::nullopt;
  }
  return UserExchange{.Id = row->Id,
                      .ProductId = GameTool::ParseInt(row->ProductId),
                      .Gem = row->Gem,
                      .RewardId = row->Reward,
                      .Name = row->Name,
                      .Para1 = row->Para1,
                      .IconBig = row->IconBig,
                      .IconSmall = row->IconSmall,
                      .BuyTimes = std::max(stored.BuyTimes, 0)};
}

int UserExchange::NextGemMultiple() const {
  constexpr int kGemBonuses = 301;
  constexpr size_t kBonusParts = 3;  // exchange id|purchases|multiple
  const cfg::DataConfig* bonuses = Tables().TbDataConfig.GetOrDefault(kGemBonuses);
  for (const std::vector<int>& bonus : GameTool::ConvertStringTo2DArray1(bonuses ? bonuses->Value : "")) {
    if (bonus.size() >= kBonusParts && bonus[0] == Id) {
      // The first entry for this id decides. With 5|2|3, offer 5 gives triple gems at BuyTimes 0
      // and 1, and single gems from 2 on. A multiple below 1 counts as 1.
      return BuyTimes < bonus[1] ? std::max(bonus[2], 1) : 1;
    }
  }
  return 1;
}

}  // namespace velmarsk
