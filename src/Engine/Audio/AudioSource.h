#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Plays a clip of its own and any number of one-shots over it, at one volume. It is silent while it is not running.
/// What it reports follows unscaled game time and not the device, so it is the same with sound and without.
class AudioSource : public Component {
 public:
  // These two take effect with the next Play.
  AssetPtr<AudioClip> clip;
  bool loop = false;
  bool playWhenEnabled = false;

  float Volume() const { return _volume; }
  /// Applies at once to all that sounds. Any value is kept, but only the range 0 to 1 is heard.
  void SetVolume(float volume);

  /// Starts `clip` from its beginning, in place of what the last Play started.
  void Play();
  /// Plays `oneShot` over whatever else sounds. A null one is passed over.
  void PlayOnce(const AssetPtr<AudioClip>& oneShot);
  /// Cuts the one-shots too.
  void Stop();

  /// Whether the clip or a one-shot sounds.
  bool IsPlaying() const { return !Sounding().empty(); }
  /// The paths of the clips that sound, the oldest first.
  std::vector<std::string> Sounding() const;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

 private:
  struct Voice {
    Mixer::VoiceId id;
    AssetPtr<AudioClip> clip;
    /// In unscaled time.
    double endsAt;
    bool isOneShot;
  };

  void Start(const AssetPtr<AudioClip>& sound, bool isOneShot);

  float _volume = 1;
  std::vector<Voice> _voices;

  TEMPLATE_FIELDS(AudioSource, Component, clip, loop, playWhenEnabled, _volume, Play, Stop)
};

}  // namespace velmarsk
