#pragma once

#include <span>
#include <string>
#include <vector>

namespace velmarsk::sounds {

struct Score;

inline constexpr int kSampleRate = 44100;

/// Mono samples from -1 to 1. The same score always gives the same samples.
std::vector<float> Synthesise(const Score& score);

/// The bytes of a 16-bit ".wav" file.
std::string EncodeWave(std::span<const float> samples);

}  // namespace velmarsk::sounds
