// The sound player's pool: reuse, growth, trimming, loops, and missing clips.
#include <gtest/gtest.h>

#include "device/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "platform/ServiceTestFixture.h"

namespace {

// Each test drives the static AudioManager calls, then reads audioSourceList, which is the pool
// itself. An enabled source counts as busy and a disabled one as idle and free for reuse.
class AudioManagerTest : public ServiceTestFixture {
  protected:
    // The clips are written before the scene that uses them is loaded. The scene lists "Short"
    // alone, so "Long" and "Button_01" have to be found by a lookup when they are first played.
    // The returned reference is the instance that the scene created.
    AudioManager& Start() {
        // "Short" lasts 0.1 s, "Long" 0.5 s.
        WriteContent("AudioClip/Short",
                     R"({"type": "AudioClipRecipe", "Notes": [{"Freq": 440, "Duration": 0.1}]})");
        WriteContent("AudioClip/Long",
                     R"({"type": "AudioClipRecipe", "Notes": [{"Freq": 440, "Duration": 0.5}]})");
        WriteContent("AudioClip/Button_01",
                     R"({"type": "AudioClipRecipe", "Notes": [{"Freq": 880, "Duration": 0.05}]})");
        WriteContent("Scenes/Main", R"({"objects": [{"name": "AudioManager",
            "components": [{"type": "AudioManager", "audioClips": ["Short"]}]}]})");
        engine->LoadSceneNow("Main");
        Step();
        return *AudioManager::Instance;
    }
    static int Busy(const AudioManager& m) {
        int n = 0;
        for (auto* s : m.audioSourceList) n += s->IsEnabled();
        return n;
    }
};

// With no frame between the four calls no source can fall idle, so each call adds one. "Long"
// needs 0.5 s and "Short" 0.1 s, which makes "Short" the first to end.
TEST_F(AudioManagerTest, AFourthOverlappingSoundGrowsThePoolAndItsEndTrimsEveryIdleSource) {
    AudioManager& m = Start();
    EXPECT_TRUE(Logged("[AudioManager] Awake"));
    ASSERT_NE(m.baseSource, nullptr);
    AudioManager::PlaySound("Short", 1.f);
    AudioManager::PlaySound("Long", 1.f);
    AudioManager::PlaySound("Long", 1.f);
    AudioManager::PlaySound("Long", 0.5f);
    // An ASSERT, because the next line indexes the fourth source.
    ASSERT_EQ(m.audioSourceList.size(), 4u);
    EXPECT_FLOAT_EQ(m.audioSourceList[3]->Volume, 0.5f);
    StepSeconds(0.2);  // "Short" has ended: the pool held four, so its idle source went
    EXPECT_EQ(m.audioSourceList.size(), 3u);
    EXPECT_EQ(Busy(m), 3);
    // 0.2 + 0.5 = 0.7 s have now passed, beyond the 0.5 s of "Long": all three sources are idle
    // but stay in the pool.
    StepSeconds(0.5);  // with three or fewer nothing is trimmed
    EXPECT_EQ(m.audioSourceList.size(), 3u);
    EXPECT_EQ(Busy(m), 0);
    AudioManager::PlaySound("Short", 1.f);  // reuses the first idle source
    EXPECT_EQ(m.audioSourceList.size(), 3u);
    EXPECT_TRUE(m.audioSourceList[0]->IsEnabled());
}

// No frame runs between the two calls, so the first source must already count as busy when the
// second call looks for a free one. Otherwise the second sound would cut off the first.
TEST_F(AudioManagerTest, TheSameClipTwiceInAFramePlaysOnTwoSources) {
    AudioManager& m = Start();
    AudioManager::PlayButtonSound();
    AudioManager::PlayButtonSound();
    ASSERT_EQ(m.audioSourceList.size(), 2u);
    EXPECT_EQ(m.audioSourceList[0]->Clip, "Button_01");
    EXPECT_TRUE(m.audioSourceList[0]->IsPlaying());
    EXPECT_TRUE(m.audioSourceList[1]->IsPlaying());
}

TEST_F(AudioManagerTest, ALoopStaysBusyUntilStoppedThenIdlesAtTheEndOfThatFrame) {
    AudioManager& m = Start();
    engine::AudioSource* loop = AudioManager::PlaySoundLoop("Short", 1.f);
    ASSERT_NE(loop, nullptr);
    // Ten times the 0.1 s of the clip, so a sound played once would have ended long before.
    StepSeconds(1);
    EXPECT_TRUE(loop->IsEnabled());
    EXPECT_TRUE(loop->IsPlaying());
    loop->Stop();
    // The source is released during the frame, not by Stop itself. It then stays in the pool,
    // since a pool of one is not trimmed.
    Step();
    EXPECT_FALSE(loop->IsEnabled());
    EXPECT_EQ(m.audioSourceList.size(), 1u);
}

// PlaySound and PlaySoundLoop each miss once, and a miss is not remembered, hence two of each
// message. The first message says the sound is not in the serialized list, the second that loading
// it from Resources failed. No source is taken for a missing clip.
TEST_F(AudioManagerTest, AMissingClipPlaysNothingAndIsLookedUpEachTime) {
    AudioManager& m = Start();
    AudioManager::PlaySound("Nope", 1.f);
    EXPECT_EQ(AudioManager::PlaySoundLoop("Nope", 1.f), nullptr);
    EXPECT_TRUE(m.audioSourceList.empty());
    EXPECT_EQ(CountLogged("<color=blue> 未序列化该音效 </color>Nope"), 2);
    EXPECT_EQ(CountLogged("<color=red> Resources加载失败 </color>Nope"), 2);
    // A clip from the content list or loaded once is not looked up again.
    AudioManager::PlaySound("Short", 1.f);
    // "Long" is not in the scene's list: the first call logs that and loads it, the second finds
    // it loaded, so the message appears once. "Short" is in the list and never logs it.
    AudioManager::PlaySound("Long", 1.f);
    AudioManager::PlaySound("Long", 1.f);
    EXPECT_EQ(CountLogged("<color=blue> 未序列化该音效 </color>Short"), 0);
    EXPECT_EQ(CountLogged("<color=blue> 未序列化该音效 </color>Long"), 1);

    m.clipResourcePath = "";
    AudioManager::PlaySound("Other", 1.f);
    EXPECT_TRUE(Logged("<color=blue> Resources路径为空 </color>Other"));
}

}  // namespace
