#include "devserver/Goods.h"

#include "Data/Tables.h"
#include "Engine/Base/Parse.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk::devserver {
namespace {

constexpr int kItemsPush = 10402;

}  // namespace

void Goods::Add(int id, int64_t amount) {
  if (amount <= 0) {
    return;
  }
  if (id == kGold || id == kDiamonds) {
    _resources[id] += amount;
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

void Goods::AddReward(const cfg::Tables& tables, int rewardId) {
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(tables.TbReward[rewardId].Content)) {
    if (entry.size() >= 2) {
      Add(entry[0], entry[1]);
    }
  }
}

int Goods::Held(int itemId) const {
  const int saved = _call.profile.ItemCount(itemId);
  const Json& pushed = _call.account.state.value("pushedItems", Json::object());
  const std::string key = std::to_string(itemId);
  if (pushed.contains(key) && pushed[key].value("from", -1) == saved) {
    return pushed[key].value("to", saved);
  }
  return saved;
}

void Goods::Take(int itemId, int amount) {
  _taken.emplace_back(itemId, amount);
}

bool Goods::IsEmpty() const {
  return _resources.empty() && _items.empty();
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
  return {{"resource", resource}, {"items", items}};
}

std::optional<Push> Goods::ItemPush() {
  std::map<int, int> change;
  std::vector<int> order;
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
  if (order.empty()) {
    return std::nullopt;
  }
  Json items = Json::array();
  Json& pushed = _call.account.state["pushedItems"];
  for (const int itemId : order) {
    const int count = std::max(0, Held(itemId) + change[itemId]);
    pushed[std::to_string(itemId)] = {{"from", _call.profile.ItemCount(itemId)}, {"to", count}};
    items.push_back({{"itemId", itemId}, {"amount", count}});
  }
  return Push{.id = kItemsPush, .data = {{"items", items}}};
}

Json LevelExpAfter(const cfg::Tables& tables, const PlayerProfile& profile, int gained) {
  int level = profile.level;
  int exp = profile.exp + gained;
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
