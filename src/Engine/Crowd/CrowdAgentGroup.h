#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/Ref.h"
#include "Engine/Crowd/CrowdAgent.h"

namespace velmarsk {

/// The agents of a CrowdSimulation, in the order in which they were added, which is the order in which a step treats
/// them. It owns them: the game keeps handles, which read as empty once an agent is removed or the group cleared.
class CrowdAgentGroup {
 public:
  CrowdAgentGroup() = default;
  CrowdAgentGroup(const CrowdAgentGroup&) = delete;
  CrowdAgentGroup& operator=(const CrowdAgentGroup&) = delete;

  /// A new agent there, with the settings that CrowdAgent describes.
  Ref<CrowdAgent> Add(Vec2 position);
  /// Destroys the agent. One that is gone already, or of another group, is left alone.
  void Remove(const Ref<CrowdAgent>& agent);
  void Clear();

  size_t Size() const { return _agents.size(); }
  const std::vector<std::unique_ptr<CrowdAgent>>& Agents() const { return _agents; }

 private:
  std::vector<std::unique_ptr<CrowdAgent>> _agents;
};

}  // namespace velmarsk
