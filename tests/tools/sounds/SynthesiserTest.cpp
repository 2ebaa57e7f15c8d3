/*
 * Renders short score texts into samples and checks what can be measured on them: length,
 * loudness, pitch by counting zero crossings, and the seam of a loop. Broken scores are checked by
 * the message they raise.
 */
#include "Support/EngineTest.h"
#include "sounds/Score.h"
#include "sounds/Synthesiser.h"

namespace velmarsk::sounds {
namespace {

std::vector<float> Render(std::string_view text) {
  return Synthesise(Score::Read(text, "test.sound"));
}

/// Counts the rises through zero during one second.
int FrequencyAt(const std::vector<float>& samples, int second) {
  int rises = 0;
  // Starts one sample late because each step looks back at the one before. A second past the end
  // makes at() throw.
  for (int i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i) {
    // A simple wave rises through zero once a cycle, so the count over a second is its frequency
    // in Hz.
    rises += samples.at(i - 1) <= 0 && samples.at(i) > 0;
  }
  return rises;
}

TEST(SynthesiserTest, StepsSoundAtTheirPitchAndTime) {
  for (const char* wave : {"sine", "triangle", "square", "saw"}) {
    // At tempo 120 a step of 2 beats lasts one second. The line has five steps, a note, its hold,
    // a rest and two more notes, and *2 plays them twice: 10 seconds. Without release nothing
    // sounds into the rest.
    const std::vector<float> samples = Render(fmt::format(
        "tempo 120\npeak 0.5\nvoice v wave={} release=0 # a comment\nplay v 2 C#4 - | . Bb2 1000 *2", wave));

    ASSERT_EQ(samples.size(), 10 * kSampleRate);
    const int expected[] = {277, 277, 0, 117, 1000};
    for (int second = 0; second < 10; ++second) {
      EXPECT_NEAR(FrequencyAt(samples, second), expected[second % 5], 2) << wave << " at " << second;
    }
    EXPECT_NEAR(std::ranges::max(samples), 0.5f, 0.02f);
  }
  // Twelve semitones down is half the frequency: 440 Hz has become 220 when the second second
  // begins.
  EXPECT_NEAR(FrequencyAt(Render("voice v slide=-12 glide=1\nplay v 2 A4"), 1), 220, 1);
}

TEST(SynthesiserTest, NoiseIsRepeatableAndALowPassDullsIt) {
  const std::vector<float> hiss = Render("voice v wave=noise\nplay v 1 x");

  EXPECT_EQ(hiss, Render("voice v wave=noise\nplay v 1 x"));
  EXPECT_LT(FrequencyAt(Render("voice v wave=noise low-pass=300\nplay v 1 x"), 0), FrequencyAt(hiss, 0) / 10);
}

TEST(SynthesiserTest, WhatRingsPastTheEndOfALoopGoesOnAtItsStart) {
  // The note fills the second beat, so its release falls past the end of the loop. After one
  // second at 100.25 Hz the wave is a quarter cycle past a whole number, near its crest, where a
  // cut at the seam would show as a jump.
  const std::vector<float> samples = Render("loop 2\nvoice v release=1\nplay v 1 . 100.25");

  ASSERT_EQ(samples.size(), 2 * kSampleRate);
  EXPECT_GT(samples.back(), 0.6f);
  EXPECT_NEAR(samples.front(), samples.back(), 0.01f);
}

TEST(SynthesiserTest, AMistakeIsNamedByFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"sing v", "expected 'tempo N'"},
      {"tempo 0", "0 is not between"},
      {"voice v", "there is a voice 'v' already"},
      {"voice w wave=flute", "'flute' is not a"},
      {"voice w colour=1", "'colour=1' is not a setting"},
      {"voice w feedback=1", "1 is not between"},
      {"play w 1 A4", "there is no voice 'w'"},
      {"play v 1 H4", "'H4' is not a note"},
      {"play v 1 A4+", "'' is not a note"},
      {"play v 1 A4 . -", "'-' has no note to hold"},
      {"play v 1 A4 *5", "'v' plays 5 beats in a loop of 4"},
      {"play v 1 .", "nothing is played"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(ErrorOf([&] { Render("loop 4\nvoice v\n" + line); }), HasSubstr("test.sound:3: " + message));
  }
}

}  // namespace
}  // namespace velmarsk::sounds
