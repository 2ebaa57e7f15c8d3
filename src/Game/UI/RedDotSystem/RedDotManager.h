#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/MonoSingleton.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/UI/RedDotSystem/RedDotNode.h"

namespace velmarsk {

/// One entry of the tree: a key and the keys that hang under it.
struct RedDotData {
  std::string Key;
  std::vector<std::string> Children = {};
};

/// "Key: Child Child", or a key alone.
void ParseValue(std::string_view text, RedDotData& value);

/// The tree of "something to do here" marks. Features mark its leaves, and a key is on while any below it is.
/// The fixed keys come from the manager's template; list cells add theirs with CreateMap.
///
/// A key without a node is logged and otherwise ignored.
class RedDotManager : public MonoSingleton<RedDotManager> {
 public:
  /// Forgets every node, with its state and its view.
  void Init(const std::vector<RedDotData>& data);
  /// Creates whichever of the entry's nodes and links are missing.
  void CreateMap(const RedDotData& data);

  void MarkRedDot(const std::string& key, bool state);
  bool GetKeyState(const std::string& key) const;

  /// The view shows the key's state at once. It need not unregister before it is destroyed.
  void RegisterRedDot(const std::string& key, Ref<RedDot> redDot);
  void UnRegisterRedDot(const std::string& key, Ref<RedDot> redDot);

  std::vector<std::string> GetLeafKeys() const;
  /// Logs the state of every key.
  void DebugState() const;

  std::vector<RedDotData> Data;

 protected:
  void WhenWoken() override;

 private:
  RedDotNode& EnsureNode(const std::string& key);
  RedDotNode* FindNode(const std::string& key, Log::Level levelOfAMiss);

  OrderedMap<std::string, std::unique_ptr<RedDotNode>> _redDotNodeDic;

  TEMPLATE_FIELDS(RedDotManager, MonoSingleton<RedDotManager>, Data)
};

}  // namespace velmarsk
