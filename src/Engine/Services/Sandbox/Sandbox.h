#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Engine/Base/Action.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// What the desktop's stand-ins for the device services share. They take no money and send nothing anywhere; what they
/// keep lies in the folder "sandbox" of the profile, apart from the player's save as it would be on a phone.
class Sandbox : public Singleton<Sandbox> {
 public:
  enum class Fault {
    StoreConnect,
    StorePayment,
    AdStart,
    AdLoad,
    AdShow,
    AdRewardTwice,
    Attribution,
    Analytics,
    Social,
    Crash,
    Device,
    AdvertisingId,
  };
  BOOST_DESCRIBE_NESTED_ENUM(Fault, StoreConnect, StorePayment, AdStart, AdLoad, AdShow, AdRewardTwice, Attribution,
                             Analytics, Social, Crash, Device, AdvertisingId)

  /// Holds for the rest of this run.
  static void SetFault(Fault fault, bool isOn);
  static bool Has(Fault fault) { return Instance()._faults.contains(fault); }

  static std::filesystem::path Folder();
  /// What the services were told in this run, a line each.
  static std::filesystem::path LogFile() { return Folder() / "services.log"; }
  static void Record(std::string_view service, std::string_view line);

  /// 32 hexadecimal digits that no seed repeats.
  static std::string NewId();
  /// A NewId that is made once for each name and profile.
  static const std::string& StableId(const std::string& name);

  /// Answers after some real seconds, and never in this frame, as a service over the network would.
  static void Answer(Action answer, float seconds = 0);

 private:
  std::set<Fault> _faults;
  std::map<std::string, std::string> _stableIds;
  std::ofstream _log;
};

}  // namespace velmarsk
