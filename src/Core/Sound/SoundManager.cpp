/*
 * Plays sound through two audio sources, one for music and one for effects. Clips arrive
 * asynchronously from LoadManager, so the mute flags are tested when a sound is asked for and
 * again when its clip arrives. Each setter applies its change at once and then stores it per
 * device, and waking reads the same four values back.
 */
#include "Core/Sound/SoundManager.h"

#include "Core/Load/LoadManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Audio/AudioSource.h"

namespace velmarsk {

void SoundManager::WhenWoken() {
  MonoSingleton::WhenWoken();
  // Not left to the start: the first request comes right after this.
  _musicAudio = MakeSource("musicAudio", LocalStorageId::VOLUME_MUSIC);
  _effectAudio = MakeSource("effectAudio", LocalStorageId::VOLUME_EFFECT);
  // GetOr turns a missing or unreadable value into false, so a damaged setting cannot stop the
  // wake-up.
  _musicMute = LocalStorage::GetOr(LocalStorageId::MUTE_MUSIC, kPerDevice, false);
  _effectMute = LocalStorage::GetOr(LocalStorageId::MUTE_EFFECT, kPerDevice, false);
}

Ref<AudioSource> SoundManager::MakeSource(std::string name, std::string_view volumeKey) const {
  const Ref<AudioSource> source = GameObject::Create(std::move(name), Object())->AddComponent<AudioSource>();
  source->SetVolume(LocalStorage::GetOr(volumeKey, kPerDevice, 1.0f));
  return source;
}

void SoundManager::PlayMusic(std::string_view resName) {
  // The path is recorded before loading, so a repeated request during the load starts no second
  // one.
  if (resName != _curMusicPath) {
    _curMusicPath = resName;
    StartMusic();
  }
}

void SoundManager::StartMusic() {
  if (_musicMute || _curMusicPath.empty()) {
    return;
  }
  // The lambda keeps its own copy of the path. If A is requested and then B, a late A no longer
  // matches the current path and is dropped.
  const auto play = [this, path = _curMusicPath](const AssetPtr<AudioClip>& clip) {
    if (clip && !_musicMute && path == _curMusicPath) {  // Either may have changed during the load.
      _musicAudio->clip = clip;
      _musicAudio->loop = true;
      _musicAudio->Play();
    }
  };
  LoadManager::Instance().LoadAsync<AudioClip>(_curMusicPath, {this, play}, kCached);
}

void SoundManager::PlayEffect(std::string_view resName) {
  if (!_effectMute) {
    LoadManager::Instance().LoadAsync<AudioClip>(resName, {this, &SoundManager::PlayEffectByClip}, kCached);
  }
}

void SoundManager::PlayEffectByClip(const AssetPtr<AudioClip>& clip) {
  if (!_effectMute) {
    _effectAudio->PlayOnce(clip);
  }
}

void SoundManager::SetMuteMusic(bool mute) {
  _musicMute = mute;
  if (mute) {
    _musicAudio->Stop();
  }
  // Needs the new flag already set: StartMusic returns at once while muted, and otherwise starts
  // the remembered path, even one first requested during the mute.
  StartMusic();
  LocalStorage::SetStorage(LocalStorageId::MUTE_MUSIC, mute, kPerDevice);
}

void SoundManager::SetMuteEffect(bool mute) {
  _effectMute = mute;
  if (mute) {
    _effectAudio->Stop();
  }
  LocalStorage::SetStorage(LocalStorageId::MUTE_EFFECT, mute, kPerDevice);
}

void SoundManager::SetVolumeMusic(float volume) {
  _musicAudio->SetVolume(volume);
  LocalStorage::SetStorage(LocalStorageId::VOLUME_MUSIC, volume, kPerDevice);
}

void SoundManager::SetVolumeEffect(float volume) {
  _effectAudio->SetVolume(volume);
  LocalStorage::SetStorage(LocalStorageId::VOLUME_EFFECT, volume, kPerDevice);
}

}  // namespace velmarsk
