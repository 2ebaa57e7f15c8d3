/*
 * Stands in for the attribution, analytics, social and crash services by writing what they are
 * told to the sandbox's log. Where a caller expects an answer, it comes later through
 * Sandbox::Answer. Faults differ in effect: analytics drops its lines, attribution answers with
 * failures, and the social and crash services report that they did not start or pass the check.
 * Property lists become a single line in LineOf, which masks the account id.
 */
#include "Engine/Services/Sandbox/SandboxReporting.h"

#include <fmt/format.h>

#include "Engine/Services/Sandbox/Sandbox.h"

namespace velmarsk {
namespace {

using Fault = Sandbox::Fault;

constexpr int kAccepted = 200;
constexpr int kUnavailable = 503;

/// The game's account id is the device id, which must not turn up in a log that a player may pass on.
std::string Masked(std::string_view accountId) {
  // Shows the first eighth: 32 characters leave 4 and the asterisks. An id of fewer than 8
  // characters leaves the asterisks alone.
  return fmt::format("{}****", accountId.substr(0, accountId.size() / 8));
}

// Attribution parameters are plain strings and analytics properties are variants, so the two
// overloads let LineOf serve both.
std::string TextOf(const std::string& value) {
  return value;
}

std::string TextOf(const std::variant<std::string, int64_t>& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

template <class Properties>
std::string LineOf(std::string_view subject, const Properties& properties) {
  std::string line(subject);
  for (const auto& [name, value] : properties) {
    // The subject "win" with a property level of 3 gives "win level=3".
    line += fmt::format(" {}={}", name, name == "#account_id" ? Masked(TextOf(value)) : TextOf(value));
  }
  return line;
}

void RecordAnalytics(std::string_view line) {
  if (!Sandbox::Has(Fault::Analytics)) {
    Sandbox::Record("analytics", line);
  }
}

}  // namespace

void SandboxAttribution::Start(std::string_view) {
  Sandbox::Record("attribution", "start");
  // The answer comes after Start has returned, which leaves the caller time to set its handlers.
  Sandbox::Answer({this, &SandboxAttribution::AnswerStart});
}

void SandboxAttribution::AnswerStart() {
  if (Sandbox::Has(Fault::Attribution)) {
    // One fault fails all three answers, so a caller that waits for each of them is not left
    // hanging.
    onStartAnswered(kUnavailable);
    onConversionFailed("the service is out of reach");
    onDeepLink({.status = DeepLink::Status::Error});
    return;
  }
  onStartAnswered(kAccepted);
  onConversion(R"({"af_status":"Organic"})");
  onDeepLink({.status = DeepLink::Status::NotFound});
}

void SandboxAttribution::Report(std::string_view name, const OrderedMap<std::string, std::string>& parameters) {
  // The fault is read once and kept for the answer, so the code that is reported agrees with what
  // was logged even if the fault is switched in between.
  const bool isLost = Sandbox::Has(Fault::Attribution);
  if (!isLost) {
    Sandbox::Record("attribution", LineOf(name, parameters));
  }
  Sandbox::Answer({this, [this, isLost] { onReportAnswered(isLost ? kUnavailable : kAccepted); }});
}

std::string SandboxAttribution::DeviceId() {
  return Sandbox::Has(Fault::Attribution) ? "" : Sandbox::StableId("attribution-id");
}

void SandboxAnalytics::Start(std::string_view, std::string_view) {
  RecordAnalytics("start");
}

void SandboxAnalytics::EnableAutomaticEvents(int mask) {
  RecordAnalytics(fmt::format("automatic events {}", mask));
}

void SandboxAnalytics::LogIn(std::string_view accountId) {
  RecordAnalytics("login " + Masked(accountId));
}

void SandboxAnalytics::Report(std::string_view name, const Properties& properties) {
  RecordAnalytics(LineOf(name, properties));
}

void SandboxAnalytics::SetUserProperties(const Properties& properties) {
  RecordAnalytics(LineOf("user", properties));
}

void SandboxSocial::Start(Action onFinished, ActionOf<bool>) {
  Sandbox::Answer({this, [this, onFinished] {
                     // Set before the callback, which may already ask IsStarted. The callback runs
                     // after a failed start too, so it is no sign of success.
                     _isStarted = !Sandbox::Has(Fault::Social);
                     onFinished();
                   }});
}

void SandboxSocial::ReportActivation() {
  Sandbox::Record("social", "activation");
}

void SandboxSocial::LogActivationEvent() {
  Sandbox::Record("social", "activation event");
}

void SandboxCrashes::Prepare(ActionOf<bool> onChecked) {
  // Passes true when the fault is off at the time of the answer, not at the time of the call.
  Sandbox::Answer({this, [onChecked] { onChecked(!Sandbox::Has(Fault::Crash)); }});
}

void SandboxCrashes::TreatUncaughtAsFatal() {
  Sandbox::Record("crash", "uncaught errors are fatal");
  Log::Listeners() += {this, &SandboxCrashes::Hear};  // The engine logs whatever escapes a callback.
}

void SandboxCrashes::Hear(Log::Level level, std::string_view message) {
  // Only errors are copied. Record writes to the sandbox's own file and not through Log, so it
  // cannot set this listener off again.
  if (level == Log::Level::Error) {
    Sandbox::Record("crash", message);
  }
}

}  // namespace velmarsk
