/*
 * Narrows the shared character attributes to the role's own kind through a checked cast.
 */
#include "Game/Fight/Character/IRole.h"

#include "Game/Fight/Attributes/RoleAttr.h"

namespace velmarsk {

std::shared_ptr<RoleAttr> IRole::GetRoleAttr() const {
  return std::dynamic_pointer_cast<RoleAttr>(Attribute);
}

}  // namespace velmarsk
