/*
 * Answers the game's questions about the device by passing them on to the device helper. The
 * language takes one step more: the raw tag is mapped to one of the game's codes and then checked
 * against the list of supported ones. Nothing is cached here, so each call asks the helper again.
 */
#include "Game/Platforms/PlatformNative.h"

#include <algorithm>
#include <array>

#include "Engine/Services/DeviceServices.h"
#include "Game/Platforms/NativeCall.h"

namespace velmarsk {
namespace {

struct LanguageMark {
  std::string_view part;
  std::string_view language;
};

/// The first part that the tag contains decides.
constexpr LanguageMark kLanguageMarks[] = {
    {"zh-Hans", "zh_cn"}, {"zh-hans", "zh_cn"}, {"zh_Hans", "zh_cn"}, {"zh_hans", "zh_cn"}, {"zh-CN", "zh_cn"},
    {"zh-SG", "zh_cn"},   {"zh-Hant", "zh_tw"}, {"zh-hant", "zh_tw"}, {"zh_Hant", "zh_tw"}, {"zh_hant", "zh_tw"},
    {"zh-TW", "zh_tw"},   {"zh-HK", "zh_tw"},   {"zh-MO", "zh_tw"},   {"jr", "jp"},         {"jp", "jp"},
    {"ja", "jp"},         {"en", "en"},         {"ru", "ru"},         {"de", "de"},         {"fr", "fr"},
    {"in-ID", "id"},
};

/// The languages that a first start may pick by itself.
constexpr std::array<std::string_view, 1> kSupportedLanguages = {"en"};

}  // namespace

// The search is case-sensitive and finds a part anywhere in the tag: "zh-Hant-HK" gives "zh_tw"
// through "zh-Hant", and "fr-DE" gives "fr" because "DE" is not "de". A new mark that overlaps
// another must stand before it to win.
std::string PlatformNative::MapLanguage(std::string_view deviceLanguage) {
  for (const auto& [part, language] : kLanguageMarks) {
    if (deviceLanguage.find(part) != std::string_view::npos) {
      return std::string(language);
    }
  }
  return std::string(deviceLanguage);
}

std::string PlatformNative::DeviceId() const {
  return NativeCall::GetDeviceId();
}

// The supported list is compared with the mapped code, not with the device's tag, so an entry must
// read like "zh_cn". A device set to "zh-Hans-CN" maps to that code, is not found and starts in
// "en".
std::string PlatformNative::DefaultLanguage() const {
  const std::string language = MapLanguage(NativeCall::GetDeviceLanguage());
  return std::ranges::count(kSupportedLanguages, language) > 0 ? language : "en";
}

std::string PlatformNative::GetVersion() const {
  return DeviceServices::Instance().helper->Version();
}

int PlatformNative::GetVersionCode() const {
  return DeviceServices::Instance().helper->VersionCode();
}

void PlatformNative::Vibrate() const {
  DeviceServices::Instance().helper->Vibrate();
}

}  // namespace velmarsk
