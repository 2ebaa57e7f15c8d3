#pragma once

#include "Core/Event/EventCenter.h"

/// The marks on the loading window's bar, in percent.
namespace velmarsk::LoginProgress {

inline constexpr float kTemplatesLoaded = 80;
inline constexpr float kStarted = 85;
inline constexpr float kServerChosen = 90;
inline constexpr float kLoginSent = 95;

inline void Report(float percent) {
  EventCenter::Instance().Emit<float>(EventId::UPDATE_LOGIN_PROGRESS, percent);
}

}  // namespace velmarsk::LoginProgress
