#pragma once

#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class GameObject;

/// An actor's view object: one resting in the pool of `path`, else a new one of the template at `path`, placed at
/// `position`. Empty when the template cannot be loaded.
Ref<GameObject> TakeCharacterObject(std::string_view path, Vec3 position);

}  // namespace velmarsk
