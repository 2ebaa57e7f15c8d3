/*
 * Keeps a WAV file's bytes as they are, and decodes them once to learn the length and to refuse a
 * malformed file.
 */
#include "Engine/Audio/AudioClip.h"

#include <SDL_audio.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Files.h"

namespace velmarsk {

AudioClip::AudioClip(const AssetFile& file) : Asset(file.path), _wave(ReadFile(file.file)) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 byteCount = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(_wave.data(), static_cast<int>(_wave.size()));
  if (!SDL_LoadWAV_RW(stream, /*freesrc=*/1, &format, &samples, &byteCount)) {
    throw Error("{}: {}", file.DisplayName(), SDL_GetError());
  }
  SDL_FreeWAV(samples);
  // A frame is one sample for each channel. In 16-bit stereo it takes 4 bytes, so 176400 bytes are
  // 44100 frames: one second at 44100 Hz.
  const Uint32 frames = byteCount / (SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
  _seconds = static_cast<float>(frames) / static_cast<float>(format.freq);
}

}  // namespace velmarsk
