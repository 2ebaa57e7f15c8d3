/*
 * Checks SoundManager through what its audio sources actually play, across a restart, overlapping
 * loads and a scene change.
 */
#include "Core/Load/LoadManager.h"
#include "Core/Sound/SoundManager.h"
#include "Core/Sound/SoundPath.h"
#include "Engine/Audio/AudioSource.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class SoundManagerTest : public GameTest {
 protected:
  static SoundManager& Sound() { return SoundManager::Instance(); }
  static AudioSource& Source(std::string_view name) {
    return *Sound().Object().Find(name)->GetComponent<AudioSource>();
  }
  // Clips are loaded over frames, so a request needs these two before its music can be heard.
  std::vector<std::string> Music() {
    RunFrames(2);
    return Source("musicAudio").Sounding();
  }
};

TEST_F(SoundManagerTest, StoredSettingsHoldFromTheVeryFirstRequest) {
  Sound().SetMuteMusic(true);
  Sound().SetVolumeMusic(0.25f);
  Restart();

  Sound().PlayMusic(SoundPath::BGM_HOME);
  Sound().PlayEffect(SoundPath::BUTTON_CLICK);
  EXPECT_THAT(Music(), IsEmpty());
  EXPECT_TRUE(Source("effectAudio").IsPlaying());

  // The track was asked for while muted and is not requested again, so the manager must have
  // remembered it.
  Sound().SetMuteMusic(false);
  Sound().SetMuteEffect(true);
  EXPECT_FALSE(Source("effectAudio").IsPlaying());
  EXPECT_THAT(Music(), ElementsAre(SoundPath::BGM_HOME));
  EXPECT_EQ(Source("musicAudio").Volume(), 0.25f);
}

TEST_F(SoundManagerTest, ALoadThatWasOvertakenPlaysNothing) {
  // Loading the home music beforehand lets the last request finish ahead of the earlier one. The
  // click sound that arrives late must not replace it.
  LoadManager::Instance().Load<AudioClip>(SoundPath::BGM_HOME, kCached);
  Sound().PlayMusic(SoundPath::BUTTON_CLICK);
  Sound().PlayMusic(SoundPath::BGM_HOME);
  EXPECT_THAT(Music(), ElementsAre(SoundPath::BGM_HOME));

  Sound().PlayMusic(SoundPath::BUTTON_CANCEL);
  // Muting while a clip is still loading must also hold once that load ends.
  Sound().SetMuteMusic(true);
  EXPECT_THAT(Music(), IsEmpty());
}

TEST_F(SoundManagerTest, TheFirstManagerOutlastsASceneThatBringsAnother) {
  AddContent("Scenes/Next.xml", R"(<Scene><SoundManager name="Second"/></Scene>)");
  // The second manager comes with the new scene and has to remove itself, leaving the first in
  // charge.
  const Ref<SoundManager> first = Sound();
  RunFrames();
  Scene::Instance().Load("Next");
  RunFrames(2);

  EXPECT_EQ(&Sound(), first.Get());
  EXPECT_FALSE(Scene::Instance().Find("Second"));
}

}  // namespace
}  // namespace velmarsk
