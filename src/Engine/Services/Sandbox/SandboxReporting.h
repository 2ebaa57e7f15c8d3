#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Services/ReportingServices.h"

// Each of these writes what it is told to the sandbox's log, and does no more.
namespace velmarsk {

/// Finds that the player came by no campaign and no link.
class SandboxAttribution : public AttributionService {
 public:
  void Start(std::string_view devKey) override;
  void Report(std::string_view name, const OrderedMap<std::string, std::string>& parameters) override;
  std::string DeviceId() override;

 private:
  void AnswerStart();
};

class SandboxAnalytics : public AnalyticsService {
 public:
  void Start(std::string_view appId, std::string_view receiverUrl) override;
  void EnableAutomaticEvents(int mask) override;
  void LogIn(std::string_view accountId) override;
  void Report(std::string_view name, const Properties& properties) override;
  void SetUserProperties(const Properties& properties) override;
};

/// Has no screens of its own, and so never covers the game.
class SandboxSocial : public SocialService {
 public:
  bool IsStarted() const override { return _isStarted; }
  void Start(Action onFinished, ActionOf<bool> onGameShown) override;
  void ReportActivation() override;
  void LogActivationEvent() override;

 private:
  bool _isStarted = false;
};

class SandboxCrashes : public CrashService {
 public:
  void Prepare(ActionOf<bool> onChecked) override;
  void TreatUncaughtAsFatal() override;

 private:
  void Hear(Log::Level level, std::string_view message);
};

}  // namespace velmarsk
