#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace velmarsk::sounds {

BOOST_DEFINE_ENUM_CLASS(Wave, Sine, Triangle, Square, Saw, Noise)

/// An instrument. Times are in seconds and frequencies in hertz.
struct Voice {
  Wave wave = Wave::Sine;
  float gain = 1;
  /// The share of white noise mixed into the wave.
  float noise = 0;
  /// Adds a second oscillator this many semitones away, which thickens the tone.
  float detune = 0;

  /// The level rises over `attack`, falls to the share `sustain` over `decay`, and once the note ends fades out over
  /// `release`.
  float attack = 0.002f;
  float decay = 0;
  float sustain = 1;
  float release = 0.02f;

  /// Semitones that the pitch moves by, and octaves that the low-pass moves by, both over the time `glide`.
  float slide = 0;
  float sweep = 0;
  float glide = 0.1f;
  /// The depth in semitones.
  float vibrato = 0;
  float vibratoRate = 5;

  /// 0 turns a filter off.
  float lowPass = 0;
  float highPass = 0;

  /// Each note comes again every `echo` beats, each time at `feedback` of the level before.
  float echo = 0;
  float feedback = 0.3f;
};
BOOST_DESCRIBE_STRUCT(Voice, (),
                      (wave, gain, noise, detune, attack, decay, sustain, release, slide, sweep, glide, vibrato,
                       vibratoRate, lowPass, highPass, echo, feedback))

struct Note {
  double startBeat;
  double beats;
  /// Several make a chord.
  std::vector<float> frequencies;
};

struct Track {
  std::string name;
  Voice voice;
  std::vector<Note> notes;
  /// Where the next note goes.
  double endBeat = 0;
};

/// What a ".sound" file describes. It has one command a line, and a word that begins with "#" starts a comment:
///
///     tempo 90                   # beats a minute; without it a beat is a second
///     loop 16                    # exactly this many beats long; what rings on past the end wraps to the start
///     peak 0.6                   # the loudest sample, as a share of full scale
///     voice bass wave=saw low-pass=400         # any fields of Voice
///     play bass 0.5 A1 - . C#2 | A2+E3 110 x . *2
///
/// `play` adds steps of the given length in beats to the end of that voice's track. A step is a note name, a frequency,
/// several of those joined by "+", "x" for a hit whose pitch does not matter, "-" to hold the step before, or "." to
/// rest. "|" is only for the eye, and "*N" at the end plays the line N times.
struct Score {
  /// Throws an Error that names the file and the line.
  static Score Read(std::string_view text, std::string_view fileName);

  double SecondsOf(double beats) const { return beats * 60 / tempo; }

  float tempo = 60;
  std::optional<float> loopBeats;
  float peak = 0.7f;
  std::vector<Track> tracks;
};

}  // namespace velmarsk::sounds
