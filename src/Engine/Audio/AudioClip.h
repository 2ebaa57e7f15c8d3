#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/Asset.h"

namespace velmarsk {

/// A sound or a piece of music, held whole in memory. It loads whether or not there is a sound device.
class AudioClip : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".wav"};

  explicit AudioClip(const AssetFile& file);

  float Seconds() const { return _seconds; }
  /// The bytes of the file.
  std::string_view Wave() const { return _wave; }

 private:
  std::string _wave;
  float _seconds = 0;
};

}  // namespace velmarsk
