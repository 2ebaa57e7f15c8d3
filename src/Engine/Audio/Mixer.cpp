/*
 * Plays clips on a fixed set of SDL_mixer channels and gives each play an id of its own, from
 * which its channel can be worked out. A channel remembers the id it was last given, so SetVolume
 * and Stop do nothing for a voice whose channel has passed to another. Without a device Play still
 * returns ids, and nothing sounds.
 */
#include "Engine/Audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Base/Log.h"
#include "Engine/Base/Math.h"

namespace velmarsk {
namespace {

constexpr int kSampleRate = 44100;
/// 23 ms: a click still feels instant, and a busy machine does not crackle.
constexpr int kBufferFrames = 1024;

int ToMixerVolume(float volume) {
  // A negative volume would make Mix_Volume only report the present one. Half volume gives 64 of
  // 128.
  return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

Mixer::~Mixer() {
  if (!_isOpen) {
    return;
  }
  // The chunks have to go while the mixer is still open.
  for (const auto& [clip, chunk] : _chunks) {
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  _isOpen = hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, /*channels=*/2, kBufferFrames,
                                             /*device=*/nullptr, /*allowed_changes=*/0) == 0;
  if (_isOpen) {
    Mix_AllocateChannels(kChannelCount);
    return;
  }
  // Logged before the subsystem is shut, while the error is still that of the failed call.
  Log::Info("running without sound: {}", SDL_GetError());
  if (hasDriver) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mixer::VoiceId Mixer::Play(const AssetPtr<AudioClip>& clip, float volume, bool loop) {
  Mix_Chunk* chunk = _isOpen ? ChunkOf(clip) : nullptr;
  // A voice that gets no channel names channel 0, which never holds it.
  const int channel = chunk ? PickChannel() : 0;
  // With 32 channels, say, and _lastVoice at 5, channel 3 gives 5 * 32 + 3 = 163, and 163 % 32 is
  // 3 again.
  const VoiceId voice = ++_lastVoice * kChannelCount + channel;
  if (chunk) {
    _channels[channel] = {voice, loop};
    // A channel keeps the volume of its previous voice, so it is set before the sound starts.
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  }
  return voice;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_Volume(channel, ToMixerVolume(volume));
  }
}

void Mixer::Stop(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
  }
}

int Mixer::ChannelOf(VoiceId voice) const {
  const auto channel = static_cast<int>(voice % kChannelCount);
  return _channels[channel].voice == voice ? channel : -1;
}

int Mixer::PickChannel() const {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (!Mix_Playing(channel)) {
      return channel;
    }
  }
  // With no channel free, the smallest pair gives way: one-shots before loops, then the oldest.
  // Between a loop with id 40 and a one-shot with id 70, the one-shot is cut.
  const auto claim = [](const Channel& channel) { return std::pair(channel.loops, channel.voice); };
  return static_cast<int>(std::ranges::min_element(_channels, {}, claim) - _channels.begin());
}

// Decodes a clip at its first play and keeps the result. A failure is kept as null, so it is
// logged once and later plays of the clip stay silent.
Mix_Chunk* Mixer::ChunkOf(const AssetPtr<AudioClip>& clip) {
  const auto [entry, isNew] = _chunks.try_emplace(clip);
  if (isNew) {
    const std::string_view wave = clip->Wave();
    entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), /*freesrc=*/1);
    if (!entry->second) {
      Log::Error("cannot play '{}': {}", clip->Path(), SDL_GetError());
    }
  }
  return entry->second;
}

}  // namespace velmarsk
