#include "Engine/Crowd/CrowdAgentGroup.h"

#include <algorithm>

namespace velmarsk {

Ref<CrowdAgent> CrowdAgentGroup::Add(Vec2 position) {
  // The constructor is private, so that every agent belongs to a group.
  _agents.push_back(std::unique_ptr<CrowdAgent>(new CrowdAgent(position)));
  return *_agents.back();
}

void CrowdAgentGroup::Remove(const Ref<CrowdAgent>& agent) {
  const CrowdAgent* target = agent.Get();
  const auto found = std::ranges::find(_agents, target, &std::unique_ptr<CrowdAgent>::get);
  if (target && found != _agents.end()) {
    _agents.erase(found);
  }
}

void CrowdAgentGroup::Clear() {
  _agents.clear();
}

}  // namespace velmarsk
