/*
 * Gathers what one request grants and takes, and turns it into the reward object, the pushes and
 * the counts to expect in later requests. A handler checks and pays through Pay, grants through
 * Add or AddReward, puts Reward in its reply and calls Settle once, at the end. New equipment
 * enters the account's state as soon as it is added; other counts reach it only in Settle.
 */
#include "devserver/Goods.h"

#include "Data/Tables.h"
#include "Engine/Base/Parse.h"
#include "Game/Tools/GameToolCells.h"
#include "devserver/Equipment.h"

namespace velmarsk::devserver {
namespace {

constexpr int kItemsPush = 10402;
constexpr int kEquipmentPush = 12000;
constexpr int kFirstEquipmentPush = 10053;

}  // namespace

void Goods::Add(int id, int64_t amount) {
  // Amounts that round down to nothing end here, so they leave no empty entry in the reward.
  if (amount <= 0) {
    return;
  }
  if (id == kGold || id == kDiamonds) {
    _resources[id] += amount;
    return;
  }
  if (const std::optional<int> equipId = Equipment::EquipmentOf(_call.tables, id)) {
    for (int64_t made = 0; made < amount; ++made) {
      _pieces.push_back(Equipment::Add(_call.account, *equipId, 1));
    }
    return;
  }
  for (auto& [itemId, count] : _items) {
    if (itemId == id) {
      count += static_cast<int>(amount);
      return;
    }
  }
  _items.emplace_back(id, static_cast<int>(amount));
}

void Goods::AddReward(int rewardId) {
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(_call.tables.TbReward[rewardId].Content)) {
    // For example, "1|500,7|3" grants 500 gold and three of id 7; an entry without an amount is
    // passed over.
    if (entry.size() >= 2) {
      Add(entry[0], entry[1]);
    }
  }
}

int64_t Goods::Saved(int id) const {
  return id == kGold ? _call.profile.gold : id == kDiamonds ? _call.profile.diamonds : _call.profile.ItemCount(id);
}

int64_t Goods::Held(int id) const {
  const int64_t saved = Saved(id);
  const Json& pushed = _call.account.state.value("pushedItems", Json::object());
  const std::string key = std::to_string(id);
  // With 100 saved and an answer that left 70, this gives 70 while the save shows 100. Once the
  // save shows another count, the save counts again.
  if (pushed.contains(key) && pushed[key].value("from", int64_t{-1}) == saved) {
    return pushed[key].value("to", saved);
  }
  return saved;
}

void Goods::Take(int itemId, int amount) {
  _taken.emplace_back(itemId, amount);
}

void Goods::Spend(int resourceId, int64_t amount) {
  _spent[resourceId] += amount;
}

bool Goods::Pay(int id, int64_t amount) {
  // Held does not show what this request has already taken or granted; that comes with Settle.
  if (Held(id) < amount) {
    return false;
  }
  if (id == kGold || id == kDiamonds) {
    Spend(id, amount);
  } else {
    Take(id, static_cast<int>(amount));
  }
  return true;
}

bool Goods::IsEmpty() const {
  return _resources.empty() && _items.empty() && _pieces.empty();
}

Json Goods::Reward() const {
  Json resource = Json::object();
  for (const auto& [id, amount] : _resources) {
    resource[std::to_string(id)] = amount;
  }
  Json items = Json::array();
  for (const auto& [itemId, amount] : _items) {
    items.push_back({{"itemId", itemId}, {"amount", amount}});
  }
  Json reward = {{"resource", resource}, {"items", items}};
  if (!_pieces.empty()) {
    reward["userEquips"] = _pieces;
  }
  return reward;
}

void Goods::Expect(int id, int64_t count) {
  // "from" is the saved count, not the held one, so that answers chain. With 100 saved and 70
  // expected, spending 20 more stores 100 to 50, which still matches the unchanged save.
  _call.account.state["pushedItems"][std::to_string(id)] = {{"from", Saved(id)}, {"to", count}};
}

void Goods::Settle(std::vector<Push>& pushes) {
  // Gold and diamonds are only remembered, not pushed.
  for (const int id : {kGold, kDiamonds}) {
    const int64_t change = (_resources.contains(id) ? _resources[id] : 0) - (_spent.contains(id) ? _spent[id] : 0);
    if (change != 0) {
      Expect(id, std::max<int64_t>(0, Held(id) + change));
    }
  }

  std::map<int, int> change;
  std::vector<int> order;
  // Sums up each item, so one both taken and granted is pushed once: 10 held, 5 taken and 2
  // granted gives 7.
  const auto note = [&](int itemId, int amount) {
    if (!change.contains(itemId)) {
      order.push_back(itemId);
    }
    change[itemId] += amount;
  };
  for (const auto& [itemId, amount] : _taken) {
    note(itemId, -amount);
  }
  for (const auto& [itemId, amount] : _items) {
    // Experience is not kept in the bag; the level and experience come with the reply.
    if (itemId != kExperience) {
      note(itemId, amount);
    }
  }
  if (!order.empty()) {
    Json items = Json::array();
    for (const int itemId : order) {
      // Held must be read before Expect overwrites the entry it reads.
      const int64_t count = std::max<int64_t>(0, Held(itemId) + change[itemId]);
      Expect(itemId, count);
      items.push_back({{"itemId", itemId}, {"amount", count}});
    }
    pushes.push_back({.id = kItemsPush, .data = {{"items", items}}});
  }

  for (const Json& piece : _pieces) {
    pushes.push_back({.id = kEquipmentPush, .data = piece});
  }
  Json& state = _call.account.state;
  // The flag stays in the account, so this push goes out once per account.
  if (!_pieces.empty() && !state.value("hasHadEquipment", false)) {
    state["hasHadEquipment"] = true;
    pushes.push_back({.id = kFirstEquipmentPush, .data = Json::object()});
  }
}

Json LevelExpAfter(const cfg::Tables& tables, const PlayerProfile& profile, int gained) {
  int level = profile.level;
  int exp = profile.exp + gained;
  // Climbs while the current level's need is met and a next level exists; at the last level the
  // experience just adds up. With needs of 100, 150 and 200 for levels 3 to 5, level 3 with 80 and
  // a gain of 200 becomes level 5 with 30.
  for (const cfg::PlayerLevel* row = tables.TbPlayerLevel.GetOrDefault(level);
       row && row->NeedExp > 0 && exp >= row->NeedExp && tables.TbPlayerLevel.GetOrDefault(level + 1);
       row = tables.TbPlayerLevel.GetOrDefault(level)) {
    exp -= row->NeedExp;
    ++level;
  }
  return {{"level", level}, {"exp", exp}};
}

const std::string& Constant(const cfg::Tables& tables, int id) {
  return tables.TbDataConfig[id].Value;
}

int IntConstant(const cfg::Tables& tables, int id) {
  return Parse<int>(Constant(tables, id));
}

}  // namespace velmarsk::devserver
