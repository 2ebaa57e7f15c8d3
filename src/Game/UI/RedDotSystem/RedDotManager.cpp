/*
 * Holds the red-dot nodes by key and passes marks and views on to them. Init builds the tree from
 * the template's entries, and CreateMap can extend it at any later time. Marking or registering
 * needs the node to exist already, because only CreateMap creates nodes.
 */
#include "Game/UI/RedDotSystem/RedDotManager.h"

#include "Engine/Base/Strings.h"

namespace velmarsk {

// "Shop: Gift Sale" gives the key Shop with two children, and "Shop" or "Shop:" gives it none. A
// second colon, an empty key or a key of two words throws before `value` is touched.
void ParseValue(std::string_view text, RedDotData& value) {
  const std::vector<std::string_view> sides = Split(text, ':');
  if (sides.size() > 2 || SplitWords(sides[0]).size() != 1) {
    throw Error("'{}' is not of the form 'Key: Child Child'", text);
  }
  const std::vector<std::string_view> children = SplitWords(sides.size() == 2 ? sides[1] : "");
  value.Key = Trim(sides[0]);
  value.Children.assign(children.begin(), children.end());
}

void RedDotManager::WhenWoken() {
  MonoSingleton::WhenWoken();
  Object().KeepAcrossScenes();
  Init(Data);
}

void RedDotManager::Init(const std::vector<RedDotData>& data) {
  // All nodes go together, since they point at each other as parents and children.
  _redDotNodeDic.clear();
  for (const RedDotData& entry : data) {
    CreateMap(entry);
  }
}

void RedDotManager::CreateMap(const RedDotData& data) {
  RedDotNode& parent = EnsureNode(data.Key);
  for (const std::string& child : data.Children) {
    parent.AddChildNode(EnsureNode(child));
  }
}

void RedDotManager::MarkRedDot(const std::string& key, bool state) {
  if (RedDotNode* node = FindNode(key, Log::Level::Warning)) {
    node->Mark(state);
  }
}

bool RedDotManager::GetKeyState(const std::string& key) const {
  const auto* node = _redDotNodeDic.Find(key);
  // An unknown key reads as off, and nothing is logged.
  return node && (*node)->IsActive();
}

void RedDotManager::RegisterRedDot(const std::string& key, Ref<RedDot> redDot) {
  if (RedDotNode* node = FindNode(key, Log::Level::Error)) {
    node->RegisterRedDot(redDot);
  }
}

void RedDotManager::UnRegisterRedDot(const std::string& key, Ref<RedDot> redDot) {
  if (RedDotNode* node = FindNode(key, Log::Level::Error)) {
    node->UnRegisterRedDot(redDot);
  }
}

std::vector<std::string> RedDotManager::GetLeafKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, node] : _redDotNodeDic) {
    if (node->IsLeafNode()) {
      keys.push_back(key);
    }
  }
  return keys;
}

void RedDotManager::DebugState() const {
  std::string lines;
  for (const auto& [key, node] : _redDotNodeDic) {
    lines += fmt::format("key:{}, state:{}\n", key, node->IsActive());
  }
  Log::Info("{}", lines);
}

// The map holds pointers, so a node keeps its address while further keys are added. The links
// between nodes and the `parent` reference in CreateMap rely on that.
RedDotNode& RedDotManager::EnsureNode(const std::string& key) {
  std::unique_ptr<RedDotNode>& node = _redDotNodeDic[key];
  if (!node) {
    node = std::make_unique<RedDotNode>(key);
  }
  return *node;
}

// The caller picks the log level: a mark for a missing key is a warning, a view for one is an
// error.
RedDotNode* RedDotManager::FindNode(const std::string& key, Log::Level levelOfAMiss) {
  const auto* node = _redDotNodeDic.Find(key);
  if (!node) {
    Log::Write(levelOfAMiss, key + "节点尚未存在");
  }
  return node ? node->get() : nullptr;
}

}  // namespace velmarsk
