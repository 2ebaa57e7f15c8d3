#pragma once

#include <optional>
#include <string>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class TextInput;

/// The developer's login panel: a button for each game server, the device id to log in as, and the server id that the
/// chosen button stands for.
class DevLoginOptionsBase : public ComponentBase {
 public:
  /// None shows an empty field.
  void SetInputDeviceId(const std::optional<std::string>& text) const;
  std::string GetInputDeviceId() const;
  void SetInputServerId(const std::string& text) const;

  void OnButtonLoginClick() { OnLogin(); }
  void OnButtonResetClick() { OnReset(); }

  /// Copied for each host, and itself hidden.
  Ref<GameObject> Item;
  /// Where the copies go.
  Ref<GameObject> Content;
  Ref<TextInput> InputDeviceId;
  /// Only shows what the chosen host says; the login does not read it.
  Ref<TextInput> InputServerId;

  Action OnLogin;
  Action OnReset;

  void OnAwake() override;

  TEMPLATE_FIELDS(DevLoginOptionsBase, ComponentBase, Item, Content, InputDeviceId, InputServerId, OnButtonLoginClick,
                  OnButtonResetClick)
};

}  // namespace velmarsk
