#pragma once

#include <string>

#include "Core/MonoSingleton.h"
#include "Engine/Assets/Asset.h"

namespace velmarsk {

class AudioClip;
class AudioSource;

/// Plays one looping music and any number of effects, and keeps the player's sound settings on the device.
/// A clip that cannot be loaded is passed over in silence.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  /// Asking for the current music again does not restart it. While muted the path is only remembered.
  void PlayMusic(std::string_view resName);
  void PlayEffect(std::string_view resName);
  void PlayEffectByClip(const AssetPtr<AudioClip>& clip);

  bool MuteMusic() const { return _musicMute; }
  void SetMuteMusic(bool mute);
  bool MuteEffect() const { return _effectMute; }
  void SetMuteEffect(bool mute);

  void SetVolumeMusic(float volume);
  void SetVolumeEffect(float volume);

 protected:
  void WhenWoken() override;
  void WhenStarted() override { ClaimTheRun(); }

 private:
  Ref<AudioSource> MakeSource(std::string name, std::string_view volumeKey) const;
  void StartMusic();

  Ref<AudioSource> _musicAudio;
  Ref<AudioSource> _effectAudio;
  bool _musicMute = false;
  bool _effectMute = false;
  std::string _curMusicPath;

  TEMPLATE_FIELDS(SoundManager, MonoSingleton<SoundManager>, )
};

}  // namespace velmarsk
