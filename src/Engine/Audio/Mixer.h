#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Base/Registry.h"

struct Mix_Chunk;

namespace velmarsk {

/// The sound device, which the game reaches through AudioSource. Until it is opened it takes every call in silence.
class Mixer : public Singleton<Mixer> {
 public:
  /// One playing of a clip. Never reused, so it is safe to stop one that has ended.
  using VoiceId = int64_t;

  ~Mixer() override;

  /// A machine without sound is no error: that is logged, and the mixer stays silent.
  void Open();
  bool IsOpen() const { return _isOpen; }

  /// With every channel busy, the oldest sound that does not loop gives way. Volumes are held to the range 0 to 1.
  VoiceId Play(const AssetPtr<AudioClip>& clip, float volume, bool loop);
  void SetVolume(VoiceId voice, float volume);
  void Stop(VoiceId voice);

 private:
  static constexpr int kChannelCount = 32;

  struct Channel {
    VoiceId voice = 0;
    bool loops = false;
  };

  int PickChannel() const;
  /// The channel that `voice` was given, or -1 once another voice has it. A voice's id names its channel, so that the
  /// few dozen stops of a busy frame search nothing.
  int ChannelOf(VoiceId voice) const;
  /// The clip in the device's format.
  Mix_Chunk* ChunkOf(const AssetPtr<AudioClip>& clip);

  bool _isOpen = false;
  VoiceId _lastVoice = 0;
  std::array<Channel, kChannelCount> _channels;
  /// Kept here because a clip may outlive the device, and a chunk may not.
  std::map<AssetPtr<AudioClip>, Mix_Chunk*> _chunks;
};

}  // namespace velmarsk
