/*
 * Reads the text of a score line by line into a Score, each command changing what the lines before
 * it built. A voice must therefore be declared before it is played, and each `play` goes on at the
 * beat where that track's last one ended. Obey picks the command by its name and its count of
 * words, and the helpers below it throw on bad input. Read adds the file and line to such an error
 * and gives up at the first one.
 */
#include "sounds/Score.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Engine/Base/Parse.h"

namespace velmarsk::sounds {
namespace {

using Words = std::span<const std::string_view>;

constexpr float kConcertA = 440;
constexpr float kHighestFrequency = 20'000;
constexpr float kMostBeats = 1000;

float NumberIn(std::string_view text, float min, float max) {
  const auto value = Parse<float>(text);
  if (value < min || value > max) {
    throw Error("{} is not between {} and {}", text, min, max);
  }
  return value;
}

float FrequencyOf(std::string_view pitch) {
  if (pitch == "x") {
    return kConcertA;
  }
  // True only if the first character is a digit, so "110" is a frequency while "A1" goes on to the
  // note names.
  if (pitch.find_first_of("0123456789") == 0) {
    return NumberIn(pitch, 1, kHighestFrequency);
  }
  // The index of a letter is its distance from C in semitones, with dots for the black keys: E is
  // 4 and F is 5.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  const bool isSharp = pitch.size() == 3 && pitch[1] == '#';
  const bool isFlat = pitch.size() == 3 && pitch[1] == 'b';
  if ((pitch.size() != 2 && !isSharp && !isFlat) || pitch[0] < 'A' || pitch[0] > 'G' || pitch.back() < '0' ||
      pitch.back() > '9') {
    throw Error("'{}' is not a note", pitch);
  }
  // For C#2 the semitone is 0 + 1 = 1, and 1 - 9 + 12 * (2 - 4) = -32 semitones from A4 gives
  // about 69.3 Hz. Cb4 comes to -1 and so equals B3.
  const int semitone = static_cast<int>(kScale.find(pitch[0])) + isSharp - isFlat;
  const int fromConcertA = semitone - 9 + 12 * (pitch.back() - '4');
  return kConcertA * std::exp2(static_cast<float>(fromConcertA) / 12);
}

// Keyed by the member names of Voice. A new float field gets 0 to 30 unless it is named here.
std::pair<float, float> RangeOfField(std::string_view name) {
  if (name == "slide" || name == "sweep" || name == "detune") {
    return {-96, 96};
  }
  if (name == "lowPass" || name == "highPass" || name == "vibratoRate") {
    return {0, kHighestFrequency};
  }
  // Below 1, so that each echo is weaker than the one before.
  if (name == "feedback") {
    return {0, 0.9f};
  }
  return {0, name == "noise" || name == "sustain" ? 1 : 30};
}

void SetField(Voice& voice, std::string_view setting) {
  using namespace boost::describe;
  const std::vector<std::string_view> parts = Split(setting, '=');
  bool found = false;
  // Visits the members listed in BOOST_DESCRIBE_STRUCT, so a field left out there cannot be set. A
  // setting without exactly one '=' matches no member and ends in the error below.
  boost::mp11::mp_for_each<describe_members<Voice, mod_public>>([&](auto member) {
    if (parts.size() != 2 || !IsSameName(parts[0], member.name)) {
      return;
    }
    found = true;
    auto& field = voice.*member.pointer;
    if constexpr (std::is_same_v<decltype(field), float&>) {
      const auto [min, max] = RangeOfField(member.name);
      field = NumberIn(parts[1], min, max);
    } else {
      ParseValue(parts[1], field);
    }
  });
  if (!found) {
    throw Error("'{}' is not a setting of a voice", setting);
  }
}

// The pointer goes into the vector of tracks and is void once another track is added.
Track* FindTrack(Score& score, std::string_view name) {
  const auto found = std::ranges::find(score.tracks, name, &Track::name);
  return found == score.tracks.end() ? nullptr : &*found;
}

void AddVoice(Score& score, std::string_view name, Words settings) {
  if (FindTrack(score, name)) {
    throw Error("there is a voice '{}' already", name);
  }
  Track& track = score.tracks.emplace_back(Track{std::string(name)});
  for (const std::string_view setting : settings) {
    SetField(track.voice, setting);
  }
}

void AddStep(Track& track, std::string_view step, double beats) {
  if (step == "-") {
    // The last note must reach up to the end of the track, so "-" after a rest is an error. The
    // small tolerance allows for rounding in the summed beats.
    if (track.notes.empty() || track.notes.back().startBeat + track.notes.back().beats < track.endBeat - 1e-6) {
      throw Error("'-' has no note to hold");
    }
    track.notes.back().beats += beats;
  } else if (step != ".") {
    Note& note = track.notes.emplace_back(Note{track.endBeat, beats});
    std::ranges::transform(Split(step, '+'), std::back_inserter(note.frequencies), FrequencyOf);
  }
  // Holds and rests move the end too. With steps of 0.5, "A1 - . C#2" gives A1 at beat 0 for 1
  // beat and C#2 at 1.5, and ends at 2.
  track.endBeat += beats;
}

void AddSteps(Track& track, double beatsPerStep, Words steps) {
  int times = 1;
  // Obey passes at least one step, so back() is valid.
  if (steps.back().starts_with('*')) {
    // Checks the range, which refuses "*0" and bounds the repeats; the count itself is then read
    // as an int.
    NumberIn(steps.back().substr(1), 1, kMostBeats);
    times = Parse<int>(steps.back().substr(1));
    steps = steps.first(steps.size() - 1);
  }
  for (int time = 0; time < times; ++time) {
    for (const std::string_view step : steps) {
      if (step != "|") {
        AddStep(track, step, beatsPerStep);
      }
    }
  }
}

void Obey(Score& score, Words words) {
  const std::string_view command = words[0];
  // The count of words is part of each condition, so a known command with too few words gets the
  // general error and no index runs past the end.
  if (command == "tempo" && words.size() == 2) {
    score.tempo = NumberIn(words[1], 20, 1000);
  } else if (command == "loop" && words.size() == 2) {
    score.loopBeats = NumberIn(words[1], 0.01f, kMostBeats);
  } else if (command == "peak" && words.size() == 2) {
    score.peak = NumberIn(words[1], 0.01f, 1);
  } else if (command == "voice" && words.size() >= 2) {
    AddVoice(score, words[1], words.subspan(2));
  } else if (command == "play" && words.size() >= 4) {
    Track* track = FindTrack(score, words[1]);
    if (!track) {
      throw Error("there is no voice '{}'", words[1]);
    }
    AddSteps(*track, NumberIn(words[2], 0.001f, 64), words.subspan(3));
  } else {
    throw Error("expected 'tempo N', 'loop BEATS', 'peak N', 'voice NAME SETTING...' or 'play NAME BEATS STEP...'");
  }
}

/// A miscounted bar would otherwise wrap round and play over the start.
void CheckTracksFitLoop(const Score& score) {
  for (const Track& track : score.tracks) {
    // The margin of a thousandth lets rounded step lengths through: a loop of 16 takes up to
    // 16.016 beats.
    if (score.loopBeats && track.endBeat > *score.loopBeats * 1.001) {
      throw Error("'{}' plays {:g} beats in a loop of {}", track.name, track.endBeat, *score.loopBeats);
    }
  }
}

}  // namespace

Score Score::Read(std::string_view text, std::string_view fileName) {
  Score score;
  int lineNumber = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    std::vector<std::string_view> words = SplitWords(line);
    // Drops everything from the first comment word on, or nothing if there is none. The sharp in
    // "C#2" is not at the start and stays.
    words.erase(std::ranges::find_if(words, [](std::string_view word) { return word.starts_with('#'); }), words.end());
    if (words.empty()) {
      continue;
    }
    try {
      Obey(score, words);
      // Checked after each line, so the error names the line that went over, even when that is a
      // `loop` that follows its `play` lines.
      CheckTracksFitLoop(score);
    } catch (const Error& error) {
      throw Error("{}:{}: {}", fileName, lineNumber, error.what());
    }
  }
  // Also true when there are no tracks at all, or only rests. The line number is that of the last
  // line by now.
  if (std::ranges::all_of(score.tracks, [](const Track& track) { return track.notes.empty(); })) {
    throw Error("{}:{}: nothing is played", fileName, lineNumber);
  }
  return score;
}

}  // namespace velmarsk::sounds
