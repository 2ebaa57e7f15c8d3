#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace velmarsk {

enum class InterceptorType { None = 0, Function = 1 };
BOOST_DESCRIBE_ENUM(InterceptorType, None, Function)

/// Shows `target` while its key is on. It acts only on changes, so the template must start with the target hidden.
class RedDot : public Component {
 public:
  void SetActive(bool active);

  std::string key;
  velmarsk::InterceptorType InterceptorType = velmarsk::InterceptorType::None;
  OptionalRef<GameObject> target;

 protected:
  void WhenStarted() override;

 private:
  /// Among the template fields so that a copy knows when it has inherited a target that shows.
  bool _isActive = false;

  TEMPLATE_FIELDS(RedDot, Component, key, InterceptorType, target, _isActive)
};

/// Gives each instance of a repeated cell a RedDot of its own, whose key is `key` and the object's instance id.
class RedDot4Prefab : public Component {
 public:
  std::string parentKey;
  std::string key;
  InterceptorType interceptorType = InterceptorType::None;
  Ref<GameObject> target;

 protected:
  void WhenWoken() override;

  TEMPLATE_FIELDS(RedDot4Prefab, Component, parentKey, key, interceptorType, target)
};

}  // namespace velmarsk
