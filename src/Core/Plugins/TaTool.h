#pragma once

#include <string_view>

#include "Core/GameHooks.h"
#include "Core/Plugins/TaEventId.h"

/// Reports to the analytics service. Until TAManager has started it, and so always in the editor, these do nothing.
/// A `dict` that names one of the properties added here throws, and nothing is sent.
namespace velmarsk::TaTool {

void PostLogin(std::string_view uid);
void PostEvent(std::string_view eventName);
/// Adds "event", "activity_time" and "event_time".
void PostEventWithValue(std::string_view eventName, const EventProperties& dict);
/// Adds "#account_id".
void PostUserData(const EventProperties& dict);

}  // namespace velmarsk::TaTool
