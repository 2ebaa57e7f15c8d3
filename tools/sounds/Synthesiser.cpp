/*
 * Renders a score as mono samples and packs samples into the bytes of a wave file. Synthesise
 * sizes the mix, has MixTrack render every frequency of every note through Sound, and scales the
 * finished mix to the score's peak. Sound builds a note sample by sample from oscillators, noise,
 * filters and Envelope, and MixIn adds it and its echoes to the mix. One random generator passes
 * through the whole run, so the order of tracks and notes affects the noise.
 */
#include "sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Math.h"
#include "Engine/Base/Random.h"
#include "sounds/Score.h"

namespace velmarsk::sounds {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
// This is below half the sample rate, the highest pitch that samples can carry. It also holds a
// step to 0.45 of a cycle, so the two rounded stretches in Saw never overlap.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
/// Pitch and cut-off move in steps of this many samples, which is too fine to hear and much cheaper.
constexpr size_t kControlSamples = 16;
constexpr float kFaintestEcho = 0.02f;

size_t SampleCount(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

class Oscillator {
 public:
  void Tune(float frequency) { _step = std::min(frequency, kHighestFrequency) * kSampleSeconds; }

  float Next(Wave wave) {
    _phase += _step;
    _phase -= std::floor(_phase);
    switch (wave) {
      case Wave::Sine:
        return std::sin(2 * kPi * _phase);
      case Wave::Triangle:
        return 4 * std::abs(_phase - 0.5f) - 1;
      case Wave::Square:
        // Two saws half a cycle apart leave a flat -1 and then a flat 1: at phase 0.25 it is -0.5
        // - 0.5 = -1. Both jumps are rounded because Saw rounds its own.
        return Saw(_phase) - Saw(_phase < 0.5f ? _phase + 0.5f : _phase - 0.5f);
      case Wave::Saw:
        return Saw(_phase);
      case Wave::Noise:
        // Sound replaces this wave wholly with random samples, so the 0 is not heard.
        break;
    }
    return 0;
  }

 private:
  /// The jump is rounded off over a sample on each side; a sharp one aliases into a harsh whistle.
  float Saw(float phase) const {
    // The step must be above zero here. Both sides meet at 0: at phase 0 the sum is -1 + 1, and
    // just below phase 1 it nears 1 - 1.
    const float after = std::max(0.0f, 1 - phase / _step);
    const float before = std::max(0.0f, 1 - (1 - phase) / _step);
    return 2 * phase - 1 + after * after - before * before;
  }

  float _phase = 0;
  float _step = 0;
};

/// Two one-pole stages, 12 dB an octave in all. It does not ring, so it is stable however fast it is swept.
class Filter {
 public:
  void Tune(float cutOff) { _share = 1 - std::exp(-2 * kPi * std::min(cutOff, kHighestFrequency) * kSampleSeconds); }

  float LowPass(float sample) { return Smooth(_second, Smooth(_first, sample)); }
  // Each stage takes away what it has smoothed, the second from what the first left. LowPass uses
  // the same two states, so one Filter can serve only one of the two.
  float HighPass(float sample) {
    sample -= Smooth(_first, sample);
    return sample - Smooth(_second, sample);
  }

 private:
  float Smooth(float& state, float sample) const { return state += _share * (sample - state); }

  float _share = 0;
  float _first = 0;
  float _second = 0;
};

/// How far `time` is through a span, which may have no length.
float Progress(float time, float span) {
  return span > 0 ? Clamp01(time / span) : 1;
}

// The decay falls as a cube, fast and then slowly: with a sustain of 0.5, halfway through it the
// level is 0.5 + 0.5 * 0.125 = 0.5625. The fade multiplies whatever was reached, so a note let go
// during its attack fades from there.
float Envelope(const Voice& voice, float time, float heldSeconds) {
  const float undecayed = 1 - Progress(time - voice.attack, voice.decay);
  const float level = Lerp(voice.sustain, 1.0f, undecayed * undecayed * undecayed);
  const float fade = time > heldSeconds ? 1 - Progress(time - heldSeconds, voice.release) : 1;
  return Progress(time, voice.attack) * level * fade;
}

std::vector<float> Sound(const Voice& voice, float frequency, float heldSeconds, Random& random) {
  std::vector<float> samples(SampleCount(heldSeconds + voice.release));
  const float noise = voice.wave == Wave::Noise ? 1 : voice.noise;
  Oscillator first;
  Oscillator second;
  Filter low;
  Filter high;
  high.Tune(voice.highPass);

  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    // This holds for sample 0 too, so the oscillators have a step before Saw divides by it.
    if (i % kControlSamples == 0) {
      const float glided = Progress(time, voice.glide);
      // Slide and vibrato are in semitones, 12 to a doubling. The sweep below is in octaves: a
      // lowPass of 800 with a sweep of 2 ends at 3200.
      const float semitones = voice.slide * glided + voice.vibrato * std::sin(2 * kPi * voice.vibratoRate * time);
      first.Tune(frequency * std::exp2(semitones / 12));
      second.Tune(frequency * std::exp2((semitones + voice.detune) / 12));
      low.Tune(voice.lowPass * std::exp2(voice.sweep * glided));
    }
    float sample = first.Next(voice.wave);
    sample = voice.detune != 0 ? Lerp(sample, second.Next(voice.wave), 0.4f) : sample;
    sample = noise > 0 ? Lerp(sample, random.Range(-1.0f, 1.0f), noise) : sample;
    sample = voice.lowPass > 0 ? low.LowPass(sample) : sample;
    sample = voice.highPass > 0 ? high.HighPass(sample) : sample;
    samples[i] = sample * Envelope(voice, time, heldSeconds) * voice.gain;
  }
  return samples;
}

/// A loop keeps its length and wraps; any other sound grows as needed.
void MixIn(std::vector<float>& mix, const Score& score, std::span<const float> samples, double beat, float gain) {
  const size_t start = SampleCount(score.SecondsOf(beat));
  // In a loop of 44100 samples, a note of 10000 that starts at 40000 puts its last 5900 at the
  // beginning. Otherwise the resize makes room first, and the remainder below changes nothing.
  if (!score.loopBeats) {
    mix.resize(std::max(mix.size(), start + samples.size()));
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    mix[(start + i) % mix.size()] += samples[i] * gain;
  }
}

void MixTrack(std::vector<float>& mix, const Score& score, const Track& track, Random& random) {
  const Voice& voice = track.voice;
  for (const Note& note : track.notes) {
    for (const float frequency : note.frequencies) {
      const std::vector<float> samples =
          Sound(voice, frequency, static_cast<float>(score.SecondsOf(note.beats)), random);
      double beat = note.startBeat;
      // Without an echo the gain drops to 0 after one pass. A feedback of 0.5 gives six copies,
      // the last at 0.03125.
      for (float gain = 1; gain >= kFaintestEcho; gain *= voice.echo > 0 ? voice.feedback : 0) {
        MixIn(mix, score, samples, beat, gain);
        beat += voice.echo;
      }
    }
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) {
    loudest = std::max(loudest, std::abs(sample));
  }
  for (float& sample : samples) {
    sample = loudest > 0 ? sample / loudest * peak : 0;
  }
}

// The width of Int decides how many bytes go out, so each call must pass the exact type: 44100 as
// uint32_t gives 44 AC 00 00.
template <class Int>
void AppendLittleEndian(std::string& bytes, Int value) {
  for (size_t i = 0; i < sizeof(Int); ++i) {
    bytes.push_back(static_cast<char>(value >> (8 * i)));
  }
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
  std::vector<float> mix(SampleCount(score.SecondsOf(score.loopBeats.value_or(0))));
  Random random;
  for (const Track& track : score.tracks) {
    MixTrack(mix, score, track, random);
  }
  Normalise(mix, score.peak);
  return mix;
}

std::string EncodeWave(std::span<const float> samples) {
  constexpr uint16_t kBytesPerSample = 2;
  // This counts "WAVE" as 4 bytes, the format chunk as 8 + 16 and the heading of the data chunk as
  // 8.
  constexpr uint32_t kRestOfHeaderSize = 36;
  constexpr uint32_t kFormatSize = 16;
  constexpr uint16_t kUncompressed = 1;
  constexpr uint16_t kChannels = 1;
  const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kRestOfHeaderSize + dataSize);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatSize);
  AppendLittleEndian(bytes, kUncompressed);
  AppendLittleEndian(bytes, kChannels);
  AppendLittleEndian<uint32_t>(bytes, kSampleRate);
  AppendLittleEndian<uint32_t>(bytes, kSampleRate * kBytesPerSample);
  AppendLittleEndian(bytes, kBytesPerSample);
  AppendLittleEndian<uint16_t>(bytes, kBytesPerSample * 8);
  bytes += "data";
  AppendLittleEndian(bytes, dataSize);
  for (const float sample : samples) {
    AppendLittleEndian(bytes, static_cast<int16_t>(RoundToInt(sample * std::numeric_limits<int16_t>::max())));
  }
  return bytes;
}

}  // namespace velmarsk::sounds
