/*
 * Keeps a list of the voices it has started, and passes volume and stops on to the Mixer by their
 * ids. Each voice's end is worked out when it starts, so Sounding answers from the list and the
 * clock without asking the mixer.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "Engine/Base/Time.h"

namespace velmarsk {
namespace {

/// The device may run behind game time, so a voice is remembered this long after its end, for Stop to reach it.
constexpr double kGraceSeconds = 1;

}  // namespace

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  for (const Voice& voice : _voices) {
    Mixer::Instance().SetVolume(voice.id, volume);
  }
}

void AudioSource::Play() {
  // There is at most one such voice, since the old one goes before a new one starts. It goes even
  // when `clip` is null.
  if (const auto last = std::ranges::find(_voices, false, &Voice::isOneShot); last != _voices.end()) {
    Mixer::Instance().Stop(last->id);
    _voices.erase(last);
  }
  Start(clip, /*isOneShot=*/false);
}

void AudioSource::PlayOnce(const AssetPtr<AudioClip>& oneShot) {
  Start(oneShot, /*isOneShot=*/true);
}

void AudioSource::Stop() {
  for (const Voice& voice : _voices) {
    Mixer::Instance().Stop(voice.id);
  }
  _voices.clear();
}

std::vector<std::string> AudioSource::Sounding() const {
  std::vector<std::string> paths;
  for (const Voice& voice : _voices) {
    // A voice in its grace time is still listed but no longer reported.
    if (Time::UnscaledNow() < voice.endsAt) {
      paths.push_back(voice.clip->Path());
    }
  }
  return paths;
}

void AudioSource::WhenEnabled() {
  if (playWhenEnabled) {
    Play();
  }
}

void AudioSource::Start(const AssetPtr<AudioClip>& sound, bool isOneShot) {
  if (!sound || !IsRunning()) {
    return;
  }
  const double now = Time::UnscaledNow();
  // A clip of 2 seconds started at 10 ends at 12 and is dropped by a Start after 13. A looping
  // voice ends at infinity, so it stays until it is stopped.
  std::erase_if(_voices, [now](const Voice& voice) { return voice.endsAt + kGraceSeconds < now; });

  const bool loops = loop && !isOneShot;
  const double endsAt = loops ? std::numeric_limits<double>::infinity() : now + sound->Seconds();
  _voices.push_back({Mixer::Instance().Play(sound, _volume, loops), sound, endsAt, isOneShot});
}

}  // namespace velmarsk
