/*
 * Checks which clips a source reports as sounding and, through SDL's disk driver, what would be
 * heard. Tests that need a certain driver set the environment first and then restart the
 * application, so that the mixer opens with that driver. Clips hold one constant level, which
 * makes the expected mix plain arithmetic and lets a test recognise it by a single sample.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Support/EngineTest.h"
#include "sounds/Synthesiser.h"

namespace velmarsk {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  // Ends the application before the driver name is withdrawn. Clearing the variable keeps one
  // test's choice from reaching the next test in the same process.
  ~AudioSourceTest() override {
    application.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  /// The "disk" driver writes what would be heard to a file.
  void RestartWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", _output.c_str(), 1);
    options.sound = true;
    Restart();
  }

  /// A clip that holds one level, out of 32767.
  AssetPtr<AudioClip> Clip(const std::string& path, float seconds, int level = 1000) {
    AddContent(path + ".wav", sounds::EncodeWave(std::vector(RoundToInt(seconds * sounds::kSampleRate),
                                                             static_cast<float>(level) / 32767)));
    return Assets::Require<AudioClip>(path);
  }

  /// Whether the output comes to this level within a few seconds.
  bool Hears(int level) const {
    // The file grows while the test waits, so this polls for about five seconds (1000 times 5 ms)
    // and compares only the newest sample. A level heard earlier does not count.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      const std::string heard = ReadFile(_output);
      int16_t last = 0;
      if (heard.size() >= sizeof(last)) {
        std::memcpy(&last, &heard[heard.size() - sizeof(last)], sizeof(last));
        if (last == level) {
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  static Ref<AudioSource> NewSource() { return GameObject::Create("Source")->AddComponent<AudioSource>(); }

 private:
  const std::filesystem::path _output = options.profileFolder / "heard.raw";
};

TEST_F(AudioSourceTest, WithoutADeviceASourceStillKnowsWhatSounds) {
  RestartWithDriver("no-such-driver");
  ASSERT_FALSE(Mixer::Instance().IsOpen());
  Time::SetScale(0);
  const Ref<AudioSource> source = NewSource();
  source->clip = Clip("Old", 1);
  source->loop = true;
  source->Play();
  source->PlayOnce(Clip("Short", 0.1f));
  source->PlayOnce(Clip("Long", 0.5f));
  source->PlayOnce(nullptr);
  // The new clip replaces "Old" but leaves the one-shots sounding. The loop flag still holds, so
  // the 0.1 s music outlasts the 0.2 s run below, while "Short" ends even though game time stands
  // still.
  source->clip = Clip("Music", 0.1f);
  source->Play();

  EXPECT_THAT(source->Sounding(), ElementsAre("Short", "Long", "Music"));
  RunSeconds(0.2f);
  EXPECT_THAT(source->Sounding(), ElementsAre("Long", "Music"));
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ATemplatesSourceSoundsWhileItsObjectIsActive) {
  const Ref<GameObject> object =
      Spawn(R"(<Object><AudioSource clip="Audio/bgm_home" volume="0.5" play-when-enabled="true"/></Object>)");
  const Ref<AudioSource> source = object->GetComponent<AudioSource>();
  EXPECT_THAT(source->Sounding(), ElementsAre("Audio/bgm_home"));
  EXPECT_EQ(source->Volume(), 0.5f);

  object->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheDeviceHearsOverlapsVolumesAndStops) {
  RestartWithDriver("disk");
  ASSERT_TRUE(Mixer::Instance().IsOpen());
  const Ref<AudioSource> music = NewSource();
  const Ref<AudioSource> effects = NewSource();
  music->clip = Clip("Music", 0.01f, 4000);
  music->loop = true;
  const AssetPtr<AudioClip> effect = Clip("Effect", 10, 100);

  music->Play();
  effects->PlayOnce(effect);
  effects->PlayOnce(effect);
  // The music's 4000 plus two effects of 100. Halving the music's volume then gives 2000 + 200 =
  // 2200.
  EXPECT_TRUE(Hears(4200));
  music->SetVolume(0.5f);
  EXPECT_TRUE(Hears(2200));

  for (int i = 0; i < 100; ++i) {
    effects->PlayOnce(effect);
  }
  effects->Stop();
  EXPECT_TRUE(Hears(2000)) << "a flood of effects must not take the music's channel";
  music->Object().Destroy();
  EXPECT_TRUE(Hears(0));
}

TEST_F(AudioSourceTest, AMalformedClipIsNamed) {
  AddContent("Bad.wav", "RIFF and then nonsense");
  EXPECT_THAT(ErrorOf([] { Assets::Load<AudioClip>("Bad"); }), HasSubstr("Bad.wav"));
}

}  // namespace
}  // namespace velmarsk
